#include "decimal_number.h"

#include <charconv>

#include "tool_error.h"

namespace ttbase_tool {

std::optional<int> parseDecimal(const std::string& text) {
  // from_chars takes exactly an optional '-' and decimal digits.
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int decimalArgument(const std::string& text, const std::string& what) {
  const std::optional<int> value = parseDecimal(text);
  if (!value) throw usageError(what + " '" + text + "' is not a decimal number");
  return *value;
}

}  // namespace ttbase_tool
