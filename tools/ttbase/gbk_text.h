#ifndef TTBASE_TOOL_GBK_TEXT_H_
#define TTBASE_TOOL_GBK_TEXT_H_

#include <string>

namespace ttbase_tool {

// Converts a GBK text (the library's display texts) to UTF-8. A byte
// sequence that is not GBK becomes U+FFFD, so the result is always valid
// UTF-8 and safe to put in JSON.
std::string gbkToUtf8(const std::string& gbk);

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_GBK_TEXT_H_
