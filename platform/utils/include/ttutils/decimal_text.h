#ifndef TTUTILS_DECIMAL_TEXT_H_
#define TTUTILS_DECIMAL_TEXT_H_

#include <cstdint>
#include <string_view>

namespace ttservice {

// Reads a number field of a data file: exactly an optional '-' and decimal
// digits whose value fits a signed 32-bit integer. Blanks, '+', "0x", a NUL
// byte or anything after the digits make it no number: the loaders refuse
// such a field rather than read part of it. Leaves `value` alone on failure.
__attribute__((visibility("default"))) bool parseDecimalInt32(std::string_view text, std::int32_t& value);

}  // namespace ttservice

#endif  // TTUTILS_DECIMAL_TEXT_H_
