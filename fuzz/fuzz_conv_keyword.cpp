// convKeyword on arbitrary text and separators: the result has the text's
// length, holds neither the separator nor a control character, and keeps
// every other byte where it was.
#include <cstdlib>

#include "fuzz_input.h"
#include "ttutils/keyword.h"

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = static_cast<char>(data[0]);
  const std::string text = fuzzing::asText(data + 1, size - 1);
  const std::string converted = utils::convKeyword(text, separator);
  if (converted.size() != text.size()) std::abort();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = converted[i];
    if (c == separator || isControl(static_cast<unsigned char>(c))) std::abort();
    const bool replaced = text[i] == separator || isControl(static_cast<unsigned char>(text[i]));
    if (!replaced && c != text[i]) std::abort();
  }
  return 0;
}
