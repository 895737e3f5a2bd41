/*
 * Overwrites separators and ASCII control bytes with one replacement character, byte for byte, so
 * the length stays.
 */
#include "ttutils/keyword.h"

namespace utils {

namespace {

// Unsigned, since bytes from 0x80 up in a signed char would be negative and count as controls.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// '_' unless that is the separator itself.
char replacementFor(char separator) { return separator == '_' ? '-' : '_'; }

}  // namespace

std::string convKeyword(const std::string& text, char separator) {
  const char replacement = replacementFor(separator);
  std::string converted = text;
  for (char& c : converted) {
    if (c == separator || isControl(static_cast<unsigned char>(c))) c = replacement;
  }
  return converted;
}

}  // namespace utils
