#ifndef TTUTILS_GBK_TEXT_H_
#define TTUTILS_GBK_TEXT_H_

#include <string>

namespace utils {

// Converts a GBK text, such as the library's unit words and operation names,
// to UTF-8. Answers true and fills `utf8` when every byte sequence is GBK.
// Otherwise answers false, leaves `utf8` empty (nothing is passed through or
// replaced) and, when `error` is given, says which byte at which offset was
// refused. Throws std::bad_alloc when memory runs out, the converter's
// included: that is never reported as a text that is not GBK. Safe on any
// thread: each call has its own converter.
__attribute__((visibility("default"))) bool gbkToUtf8(const std::string& gbk, std::string& utf8,
                                                      std::string* error = nullptr);

}  // namespace utils

#endif  // TTUTILS_GBK_TEXT_H_
