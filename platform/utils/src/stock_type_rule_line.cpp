/*
 * Cuts the comment off a line, splits the rest at commas and checks the fields from left to right,
 * so the first fault found is the one reported. Until the final assignments the fields are views
 * into the caller's line.
 */
#include "stock_type_rule_line.h"

#include "ttutils/decimal_text.h"
#include "ttutils/shown_text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ttservice {
namespace {

std::string_view trimBlanks(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> splitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // After the last comma find gives npos, and substr clamps the huge count to the text's end;
    // "a,,b" yields three fields, the middle one empty.
    fields.push_back(trimBlanks(text.substr(start, comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

}  // namespace

std::string parseStockTypeRuleLine(const std::string& line, StockTypeRuleLine& rule) {
  std::string_view text(line);
  text = trimBlanks(text.substr(0, text.find('#')));
  if (text.empty()) {
    rule.isBlank = true;
    return std::string();
  }
  const std::vector<std::string_view> fields = splitFields(text);
  // There is no quoting, so a comma inside a pattern makes a fifth field and is refused here.
  if (fields.size() != 4) {
    return "expected 4 fields kind,type,market,pattern but found " + std::to_string(fields.size());
  }
  if (fields[0] == "stock") {
    rule.isOption = false;
  } else if (fields[0] == "option") {
    rule.isOption = true;
  } else {
    return "unknown kind '" + shownText(fields[0]) + "' (expected stock or option)";
  }
  std::int32_t type = 0;
  if (!parseDecimalInt32(fields[1], type)) {
    return "registry type '" + shownText(fields[1]) + "' is not a 32-bit integer";
  }
  if (fields[2].empty()) return "empty market";
  if (fields[3].empty()) return "empty pattern";
  // Reached only when every check has passed, so a refused line leaves type, market and pattern as
  // they were.
  rule.type = type;
  rule.market.assign(fields[2]);
  rule.pattern.assign(fields[3]);
  return std::string();
}

}  // namespace ttservice
