#ifndef TTSERVICE_TOOLS_TTBASE_INPUT_DECIMAL_NUMBER_H_
#define TTSERVICE_TOOLS_TTBASE_INPUT_DECIMAL_NUMBER_H_

#include <string>

namespace ttbase_tool {

// A number typed by a user, read as the loaders read the number fields of
// the data files (ttservice::parseDecimalInt32): an optional '-' and decimal
// digits that fit an int, nothing else (no blanks, no '+', no 0x prefix).
// Any other text is a usage error naming `what` (as "--op" or "TYPE").
int decimalArgument(const std::string& text, const std::string& what);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_INPUT_DECIMAL_NUMBER_H_
