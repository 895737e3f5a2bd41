/*
 * Reads a typed number with the loaders' own parser and turns its refusal into a usage error that
 * quotes the text.
 */
#include "input/decimal_number.h"

#include <cstdint>

#include "tool_error.h"
#include "ttutils/decimal_text.h"
#include "ttutils/shown_text.h"

namespace ttbase_tool {

int decimalArgument(const std::string& text, const std::string& what) {
  std::int32_t value = 0;
  if (!ttservice::parseDecimalInt32(text, value))
    throw usageError(what + " '" + ttservice::shownText(text) + "' is not a decimal number");
  return value;
}

}  // namespace ttbase_tool
