// Dates as people say them where the calendar takes a range: a day, "today",
// a month or a year.
#include <string>

#include "calendar/day_number.h"
#include "ttservice/calendar_date.h"

namespace ttservice {
namespace {

constexpr const char* kToday = "today";

bool refuse(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// The value of text[from, from + count) when it is decimal digits only; -1 otherwise.
int digitsAt(const std::string& text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// YYYYMM of "YYYYMM" or "YYYY-MM", real or not; -1 for another form.
int monthDigits(const std::string& text) {
  if (text.size() == 6) return digitsAt(text, 0, 6);
  if (text.size() != 7 || text[4] != '-') return -1;
  const int year = digitsAt(text, 0, 4);
  const int month = digitsAt(text, 5, 2);
  return year < 0 || month < 0 ? -1 : year * 100 + month;
}

bool isRealYear(int year) { return year >= daynum::kFirstYear && year <= daynum::kLastYear; }

bool yearSpan(const std::string& text, DateSpan* span, std::string* error) {
  const int year = digitsAt(text, 0, 4);
  if (!isRealYear(year)) return refuse(error, "not a year of 1400 to 9999: '" + text + "'");
  if (span) *span = {year * 10000 + 101, year * 10000 + 1231, DateSpanKind::kYear};
  return true;
}

bool monthSpan(int yearMonth, const std::string& text, DateSpan* span, std::string* error) {
  const int year = yearMonth / 100;
  const int month = yearMonth % 100;
  if (!isRealYear(year) || month < 1 || month > 12) {
    return refuse(error, "not a real month of 1400-01 to 9999-12: '" + text + "'");
  }
  if (span) *span = {yearMonth * 100 + 1, yearMonth * 100 + daynum::daysInMonth(year, month), DateSpanKind::kMonth};
  return true;
}

}  // namespace

bool parseDayText(const std::string& text, int* date, std::string* error) {
  if (text != kToday) return parseDateText(text, date, error);
  const int today = todayDate();
  if (daynum::fromDate(today) == daynum::kNoDay)
    return refuse(error, "today: the clock's moment has no date of 1400-01-01 to 9999-12-31");
  if (date) *date = today;
  return true;
}

bool parseDateSpanText(const std::string& text, DateSpan* span, std::string* error) {
  if (text.size() == 4 && digitsAt(text, 0, 4) >= 0) return yearSpan(text, span, error);
  const int yearMonth = monthDigits(text);
  if (yearMonth >= 0) return monthSpan(yearMonth, text, span, error);
  int date = 0;
  if (!parseDayText(text, &date, error)) return false;
  if (span) *span = {date, date, DateSpanKind::kDay};
  return true;
}

}  // namespace ttservice
