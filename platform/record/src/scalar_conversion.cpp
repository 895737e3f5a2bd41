#include "scalar_conversion.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ttservice {
namespace conversion {
namespace {

const char kBlanks[] = " \t\r\n";

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// strtoll and strtod skip leading white space of every kind and stop at a
// NUL; a number's text is the whole of the trimmed text, from its first byte.
bool startsANumber(const std::string& trimmedText) {
  return !trimmedText.empty() && !std::isspace(static_cast<unsigned char>(trimmedText[0]));
}

bool parsedWhole(const std::string& trimmedText, const char* end) {
  return end == trimmedText.c_str() + trimmedText.size();
}

}  // namespace

int clampToInt(std::int64_t v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

int clampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

std::int64_t clampToLong(double v) {
  // 2^63 is exactly representable; anything at or above it overflows.
  const double limit = 9223372036854775808.0;
  if (std::isnan(v)) return 0;
  if (v >= limit) return std::numeric_limits<std::int64_t>::max();
  if (v < -limit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

bool parseLong(const std::string& text, std::int64_t* out) {
  const std::string t = trimmed(text);
  if (!startsANumber(t)) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (errno != 0 || !parsedWhole(t, end)) return false;
  *out = v;
  return true;
}

bool parseDouble(const std::string& text, double* out) {
  const std::string t = trimmed(text);
  if (!startsANumber(t)) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (!parsedWhole(t, end)) return false;
  *out = v;
  return true;
}

std::string toText(bool v) { return v ? "true" : "false"; }

std::string toText(std::int64_t v) { return std::to_string(v); }

std::string toText(double v) {
  char buf[32];
  for (int precision = 15; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

bool textToBool(const std::string& text) {
  const std::string t = trimmed(text);
  if (t == "true") return true;
  if (t == "false") return false;
  return textToDouble(t) != 0.0;
}

std::int64_t textToLong(const std::string& text) {
  std::int64_t v = 0;
  if (parseLong(text, &v)) return v;
  double d = 0.0;
  return parseDouble(text, &d) ? clampToLong(d) : 0;
}

double textToDouble(const std::string& text) {
  double d = 0.0;
  return parseDouble(text, &d) ? d : 0.0;
}

}  // namespace conversion
}  // namespace ttservice
