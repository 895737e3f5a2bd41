#ifndef TTUTILS_SHOWN_TEXT_H_
#define TTUTILS_SHOWN_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ttservice {

// The bytes of an outside text that a message shows before it cuts it.
constexpr std::size_t kShownTextBytes = 200;

// An outside text (a line or field of a data file, an argument, a record of
// input) as a message quotes it, so that a message is one line of plain text
// whatever it quotes: control bytes (C0, DEL, and the C1 controls that some
// terminals obey), and bytes that are not UTF-8, are written \xNN; a text
// longer than kShownTextBytes is cut there (never inside a character) and
// ends with its whole length: "abc... (60,000 bytes)". Printable UTF-8 is
// left as it is, and so is a backslash.
__attribute__((visibility("default"))) std::string shownText(std::string_view text);

// 60000 as "60,000".
__attribute__((visibility("default"))) std::string groupedDigits(std::int64_t number);

}  // namespace ttservice

#endif  // TTUTILS_SHOWN_TEXT_H_
