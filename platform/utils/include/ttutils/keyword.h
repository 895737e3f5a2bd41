#ifndef TTUTILS_KEYWORD_H_
#define TTUTILS_KEYWORD_H_

#include <string>

namespace utils {

// Makes `text` safe to stand as one field of a text joined with `separator`:
// every separator character and every control character (bytes below 0x20
// and 0x7F) becomes '_' ('-' when the separator is '_'). The result never
// contains the separator, so a converted field can never add a field. Other
// bytes, GBK included, are kept.
std::string convKeyword(const std::string& text, char separator);

}  // namespace utils

#endif  // TTUTILS_KEYWORD_H_
