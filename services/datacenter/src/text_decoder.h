#ifndef TTSERVICE_SERVICES_DATACENTER_SRC_TEXT_DECODER_H_
#define TTSERVICE_SERVICES_DATACENTER_SRC_TEXT_DECODER_H_

#include <string>
#include <string_view>

#include "ttdatacenter/csv_reader.h"

namespace ttservice {

// The offset of the first byte of `text` that does not begin or continue a
// well-formed UTF-8 sequence (overlong forms, surrogates and code points past
// U+10FFFF refused), or std::string_view::npos when there is none.
std::size_t invalidUtf8Offset(std::string_view text);

// Turns the lines of one text into UTF-8, line by line, in the encoding the
// reader was given. Under kAuto the text is UTF-8 until a line is not: that
// line and every later one are read as GBK, provided no line before held
// UTF-8 beyond ASCII (a text is one encoding or the other, never both).
class TextDecoder {
 public:
  explicit TextDecoder(TextEncoding encoding) : encoding_(encoding) {}

  // Converts `line` in place. False, with `reason` saying which byte at
  // which offset, when the line is not text of the encoding.
  bool decode(std::string& line, std::string& reason);

  // The encoding the lines so far were read in: kGbk once a line was read
  // as GBK, else kUtf8.
  TextEncoding found() const { return encoding_ == TextEncoding::kGbk ? TextEncoding::kGbk : TextEncoding::kUtf8; }

 private:
  bool fromGbk(std::string& line, std::string& reason);

  TextEncoding encoding_;
  bool sawUtf8BeyondAscii_ = false;
};

}  // namespace ttservice

#endif  // TTSERVICE_SERVICES_DATACENTER_SRC_TEXT_DECODER_H_
