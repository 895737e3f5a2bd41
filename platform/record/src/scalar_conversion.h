#ifndef TTSERVICE_PLATFORM_RECORD_SRC_SCALAR_CONVERSION_H_
#define TTSERVICE_PLATFORM_RECORD_SRC_SCALAR_CONVERSION_H_

#include <cstdint>
#include <string>
#include <type_traits>

namespace ttservice {
namespace conversion {

// The conversions between the scalar kinds of a record (bool, int, int64,
// double, string), as IData's class comment describes them. None throws and
// none has undefined behaviour: doubles are clamped before they are cast.

int clampToInt(std::int64_t v);
int clampToInt(double v);
std::int64_t clampToLong(double v);

// Parses the whole text (blanks around it allowed) as a number; false if it is not one.
bool parseLong(const std::string& text, std::int64_t* out);
bool parseDouble(const std::string& text, double* out);

// Text forms: "true"/"false", decimal integers, shortest round-trip doubles.
std::string toText(bool v);
std::string toText(std::int64_t v);
std::string toText(double v);

bool textToBool(const std::string& text);
std::int64_t textToLong(const std::string& text);
double textToDouble(const std::string& text);

// Converts one scalar of type From into type To.
// clang-format off
template <class To, class From>
To as(const From& v) {
  if constexpr (std::is_same_v<From, std::string>) {
    if constexpr (std::is_same_v<To, std::string>) return v;
    else if constexpr (std::is_same_v<To, bool>) return textToBool(v);
    else if constexpr (std::is_same_v<To, double>) return textToDouble(v);
    else if constexpr (std::is_same_v<To, int>) return clampToInt(textToLong(v));
    else return textToLong(v);
  } else if constexpr (std::is_same_v<To, std::string>) {
    if constexpr (std::is_same_v<From, bool>) return toText(static_cast<bool>(v));
    else if constexpr (std::is_same_v<From, double>) return toText(static_cast<double>(v));
    else return toText(static_cast<std::int64_t>(v));
  } else if constexpr (std::is_same_v<To, bool>) {
    return v != 0;
    // The int branches below call two overloads of clampToInt: no clones.
    // NOLINTNEXTLINE(bugprone-branch-clone)
  } else if constexpr (std::is_same_v<From, double> && std::is_same_v<To, int>) {
    return clampToInt(v);
  } else if constexpr (std::is_same_v<From, double> && std::is_same_v<To, std::int64_t>) {
    return clampToLong(v);
  } else if constexpr (std::is_same_v<From, std::int64_t> && std::is_same_v<To, int>) {
    return clampToInt(v);
  } else {
    return static_cast<To>(v);
  }
}
// clang-format on

}  // namespace conversion
}  // namespace ttservice

#endif  // TTSERVICE_PLATFORM_RECORD_SRC_SCALAR_CONVERSION_H_
