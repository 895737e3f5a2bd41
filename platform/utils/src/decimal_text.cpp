#include "ttutils/decimal_text.h"

#include <charconv>
#include <system_error>

namespace ttservice {

bool parseDecimalInt32(std::string_view text, std::int32_t& value) {
  const char* const end = text.data() + text.size();
  // from_chars takes no blanks and no '+', only an optional '-' and digits,
  // and refuses a value that does not fit.
  std::int32_t parsed = 0;
  const std::from_chars_result result = std::from_chars(text.data(), end, parsed, 10);
  if (result.ec != std::errc() || result.ptr != end) return false;
  value = parsed;
  return true;
}

}  // namespace ttservice
