#include "ttservice/calendar_date.h"

#include <cmath>
#include <cstdint>

#include "ttutils/clock.h"
#include "ttutils/shown_text.h"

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

std::optional<CalendarDay> refuse(std::string* error, const std::string& message) {
  if (error) *error = message;
  return std::nullopt;
}

}  // namespace

std::optional<CalendarDay> todayDate() {
  const double now = std::floor(utils::getTime());
  if (!(now >= -9.2e18 && now <= 9.2e18)) return std::nullopt;  // NaN or beyond what seconds can hold
  int date = 0;
  int timeOfDay = 0;
  utils::d8_secondToDateTime(static_cast<std::int64_t>(now), date, timeOfDay);
  return CalendarDay::fromYmd(date);
}

std::optional<CalendarDay> parseDateText(const std::string& text, std::string* error) {
  if (text.empty()) return refuse(error, "no date given (expected YYYYMMDD or YYYY-MM-DD)");
  const int digits = compactDigits(text);
  if (digits < 0) return refuse(error, "not a date: '" + shownText(text) + "' (expected YYYYMMDD or YYYY-MM-DD)");
  const std::optional<CalendarDay> day = CalendarDay::fromYmd(digits);
  if (!day) return refuse(error, "not a real date of 1400-01-01 to 9999-12-31: '" + shownText(text) + "'");
  return day;
}

std::string formatDate(CalendarDay day) {
  std::string text = day.iso();
  return text.erase(7, 1).erase(4, 1);
}

std::string formatIsoDate(CalendarDay day) { return day.iso(); }

}  // namespace ttservice
