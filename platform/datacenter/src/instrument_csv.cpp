/*
 * Turns CSV text into InstrumentDetail records through a table that pairs each column name with a
 * setter. The first line that is neither blank nor a comment fixes the layout, and each later row
 * is split, counted and passed through the setters in that order. Reasons travel as text, empty
 * for success, and the first failure ends the read with its source and line number.
 */
#include "instrument_csv.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>

#include "csv_line.h"

namespace ttservice {
namespace {

// Writes one field of a detail from its text; answers the reason on failure.
using FieldSetter = std::string (*)(InstrumentDetail& detail, const std::string& text);

std::string parseInt32(const std::string& text, std::int32_t& out) {
  if (text.empty()) return std::string();  // an empty cell keeps the default
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Each test catches a different failure: errno a number too big for long long, `end` at the
  // start a text without digits, a leftover character something like "12x", and the bounds a value
  // such as 2147483648.
  if (errno != 0 || end == text.c_str() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
    return "'" + text + "' is not a 32-bit integer";
  }
  out = static_cast<std::int32_t>(value);
  return std::string();
}

struct Column {
  const char* name;
  FieldSetter set;
};

// Taking the column name from the member's own name keeps the two from drifting apart.
#define TEXT_COLUMN(field) \
  { #field, [](InstrumentDetail& d, const std::string& t) { d.field = t; return std::string(); } }
#define INT_COLUMN(field) \
  { #field, [](InstrumentDetail& d, const std::string& t) { return parseInt32(t, d.field); } }

// Every column a file may name.
const Column kColumns[] = {
    TEXT_COLUMN(market),      TEXT_COLUMN(code),       TEXT_COLUMN(name),       INT_COLUMN(tradeUnit),
    INT_COLUMN(stateCode),    TEXT_COLUMN(stateDate),  TEXT_COLUMN(eventDate),  TEXT_COLUMN(expireDate),
    INT_COLUMN(markCount),    TEXT_COLUMN(deliveryDate), INT_COLUMN(futureCategory), INT_COLUMN(futureGroup),
};

#undef TEXT_COLUMN
#undef INT_COLUMN

const Column* findColumn(const std::string& name) {
  for (const Column& column : kColumns) {
    if (name == column.name) return &column;
  }
  return nullptr;
}

// Indentation before '#' is allowed, so a data row whose first cell starts with '#' is skipped
// too.
bool isSkipped(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}


// The header: which column each field position fills.
std::string readHeader(const std::vector<std::string>& names, std::vector<const Column*>& layout) {
  std::set<std::string> seen;
  for (const std::string& name : names) {
    const Column* column = findColumn(name);
    if (column == nullptr) return "unknown column '" + name + "'";
    // A repeated column would let the later cell overwrite the earlier one.
    if (!seen.insert(name).second) return "column '" + name + "' named twice";
    layout.push_back(column);
  }
  if (seen.count("market") == 0 || seen.count("code") == 0) return "the header must name market and code";
  return std::string();
}

}  // namespace

std::string readInstrumentCsv(std::istream& in, const std::string& source, std::vector<InstrumentDetail>& details) {
  const auto atLine = [&source](int lineNo, const std::string& reason) {
    return source + ":" + std::to_string(lineNo) + ": " + reason;
  };
  std::vector<const Column*> layout;
  std::set<std::pair<std::string, std::string>> keys;
  std::vector<std::string> fields;
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    // getline leaves the '\r' of a CRLF ending, which would otherwise become part of the last
    // field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (isSkipped(line)) continue;
    const std::string split = splitCsvLine(line, fields);
    if (!split.empty()) return atLine(lineNo, split);
    // An empty layout means the header is still to come; an accepted header fills in at least
    // market and code.
    if (layout.empty()) {
      const std::string header = readHeader(fields, layout);
      if (!header.empty()) return atLine(lineNo, header);
      continue;
    }
    // Equal counts keep layout[i] in range below.
    if (fields.size() != layout.size()) {
      return atLine(lineNo, "expected " + std::to_string(layout.size()) + " fields but found " +
                                std::to_string(fields.size()));
    }
    InstrumentDetail detail;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string reason = layout[i]->set(detail, fields[i]);
      if (!reason.empty()) return atLine(lineNo, std::string(layout[i]->name) + ": " + reason);
    }
    if (detail.market.empty() || detail.code.empty()) return atLine(lineNo, "empty market or code");
    // The key is the pair, so one code may appear under two markets. This runs before the move
    // below, which may empty the strings.
    if (!keys.emplace(detail.market, detail.code).second) {
      return atLine(lineNo, "instrument " + detail.market + " " + detail.code + " listed twice");
    }
    details.push_back(std::move(detail));
  }
  if (layout.empty()) return source + ": no header line";
  return std::string();
}

}  // namespace ttservice
