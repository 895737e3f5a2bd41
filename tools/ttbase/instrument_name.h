#ifndef TTBASE_TOOL_INSTRUMENT_NAME_H_
#define TTBASE_TOOL_INSTRUMENT_NAME_H_

#include <string>

namespace ttbase_tool {

// The display name the registered data centre holds for the instrument, or
// the empty text when it knows none.
std::string detailName(const std::string& market, const std::string& code);

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_INSTRUMENT_NAME_H_
