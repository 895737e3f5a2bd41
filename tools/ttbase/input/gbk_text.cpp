/*
 * Wraps the library's GBK conversion so that a failure arrives as an exception carrying the
 * converter's reason.
 */
#include "input/gbk_text.h"

#include "tool_error.h"
#include "ttutils/gbk_text.h"

namespace ttbase_tool {

std::string gbkToUtf8(const std::string& gbk) {
  std::string utf8;
  std::string error;
  if (!utils::gbkToUtf8(gbk, utf8, &error)) throw runtimeError("a text of the library is not GBK: " + error);
  return utf8;
}

}  // namespace ttbase_tool
