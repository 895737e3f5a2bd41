#include "ttservice/calendar_date.h"

#include <cmath>
#include <cstdint>

#include "calendar/day_number.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of text[from, from + count) when it is decimal digits only; -1 otherwise.
int digitsAt(const std::string& text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!isDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The YYYYMMDD digits of "YYYYMMDD" or "YYYY-MM-DD"; -1 for any other form.
int compactDigits(const std::string& text) {
  if (text.size() == 8) return digitsAt(text, 0, 8);
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return -1;
  const int year = digitsAt(text, 0, 4);
  const int month = digitsAt(text, 5, 2);
  const int day = digitsAt(text, 8, 2);
  if (year < 0 || month < 0 || day < 0) return -1;
  return year * 10000 + month * 100 + day;
}

bool refuse(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

void writeDigits(int value, char* out, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

int todayDate() {
  const double now = std::floor(utils::getTime());
  if (!(now >= -9.2e18 && now <= 9.2e18)) return 0;  // NaN or beyond what seconds can hold
  int date = 0;
  int timeOfDay = 0;
  utils::d8_secondToDateTime(static_cast<std::int64_t>(now), date, timeOfDay);
  return date;
}

bool parseDateText(const std::string& text, int* date, std::string* error) {
  if (text.empty()) return refuse(error, "no date given (expected YYYYMMDD or YYYY-MM-DD)");
  const int digits = compactDigits(text);
  if (digits < 0) return refuse(error, "not a date: '" + text + "' (expected YYYYMMDD or YYYY-MM-DD)");
  if (daynum::fromDate(digits) == daynum::kNoDay) {
    return refuse(error, "not a real date of 1400-01-01 to 9999-12-31: '" + text + "'");
  }
  if (date) *date = digits;
  return true;
}

std::string formatDate(int date) {
  if (date < 0 || date > 99999999) return std::string();
  std::string text(8, '0');
  writeDigits(date, &text[0], 8);
  return text;
}

std::string formatIsoDate(int date) {
  if (date < 0 || date > 99999999) return std::string();
  std::string text = "0000-00-00";
  writeDigits(date / 10000, &text[0], 4);
  writeDigits(date / 100 % 100, &text[5], 2);
  writeDigits(date % 100, &text[8], 2);
  return text;
}

}  // namespace ttservice
