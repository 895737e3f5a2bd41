#include "ttutils/shown_text.h"

#include <cstdio>

namespace ttservice {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at `at` (no overlong form,
// no surrogate, nothing past U+10FFFF); 0 when the byte there starts none.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  // The second byte's range that keeps the form shortest and in range.
  const unsigned char second = byte(1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F)) {
    return 0;
  }
  return length;
}

bool isControl(std::string_view text, std::size_t at, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (length == 1) return lead < 0x20 || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;  // U+0080 .. U+009F
}

void appendEscaped(std::string& shown, std::string_view bytes) {
  for (const char c : bytes) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
    shown += escaped;
  }
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size() && at < kShownTextBytes) {
    const std::size_t length = characterLength(text, at);
    const std::size_t taken = length == 0 ? 1 : length;
    if (length == 0 || isControl(text, at, length)) {
      appendEscaped(shown, text.substr(at, taken));
    } else {
      shown.append(text.substr(at, taken));
    }
    at += taken;
  }
  if (at < text.size()) shown += "... (" + groupedDigits(static_cast<std::int64_t>(text.size())) + " bytes)";
  return shown;
}

std::string groupedDigits(std::int64_t number) {
  std::string digits = std::to_string(number);
  const std::ptrdiff_t first = digits[0] == '-' ? 1 : 0;
  for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > first; at -= 3) {
    digits.insert(static_cast<std::string::size_type>(at), ",");
  }
  return digits;
}

}  // namespace ttservice
