#ifndef TTSERVICE_TOOLS_TTBASE_INPUT_GBK_TEXT_H_
#define TTSERVICE_TOOLS_TTBASE_INPUT_GBK_TEXT_H_

#include <string>

namespace ttbase_tool {

// Converts a GBK text of the library (a unit word, an operation name) to
// UTF-8 for printing. Throws a runtime error, rather than print mojibake,
// for bytes that are not GBK.
std::string gbkToUtf8(const std::string& gbk);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_INPUT_GBK_TEXT_H_
