#ifndef TTSERVICE_TOOLS_TTBASE_OUTPUT_DISPLAY_WIDTH_H_
#define TTSERVICE_TOOLS_TTBASE_OUTPUT_DISPLAY_WIDTH_H_

#include <cstddef>
#include <string>

namespace ttbase_tool {

// Columns a UTF-8 text takes on a terminal, by code point: two for the East
// Asian wide and fullwidth characters (Chinese characters, the unit words,
// fullwidth punctuation), none for combining marks and zero-width
// characters, one for any other; a byte that starts no valid sequence is
// one column, as a terminal shows it.
std::size_t displayWidth(const std::string& text);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_OUTPUT_DISPLAY_WIDTH_H_
