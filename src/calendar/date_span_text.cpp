// Dates as people say them where the calendar takes a range: a day, "today",
// a month or a year.
#include <optional>
#include <string>

#include "ttservice/calendar_date.h"
#include "ttutils/shown_text.h"

namespace ttservice {
namespace {

constexpr const char* kToday = "today";

template <typename T = DateSpan>
std::optional<T> refuse(std::string* error, const std::string& message) {
  if (error) *error = message;
  return std::nullopt;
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

std::optional<DateSpan> yearSpan(const std::string& text) {
  const int year = digitsAt(text, 0, 4);
  const auto first = CalendarDay::fromCivil(year, 1, 1);
  const auto last = CalendarDay::fromCivil(year, 12, 31);
  if (!first || !last) return std::nullopt;
  return DateSpan{*first, *last, DateSpanKind::kYear};
}

std::optional<DateSpan> monthSpan(int yearMonth) {
  const int year = yearMonth / 100;
  const int month = yearMonth % 100;
  const auto first = CalendarDay::fromCivil(year, month, 1);
  const auto last = CalendarDay::fromCivil(year, month, daysInMonth(year, month));
  if (!first || !last) return std::nullopt;
  return DateSpan{*first, *last, DateSpanKind::kMonth};
}

}  // namespace

std::optional<CalendarDay> parseDayText(const std::string& text, std::string* error) {
  if (text != kToday) return parseDateText(text, error);
  const std::optional<CalendarDay> today = todayDate();
  if (!today) return refuse<CalendarDay>(error, "today: the clock's moment has no date of 1400-01-01 to 9999-12-31");
  return today;
}

std::optional<DateSpan> parseDateSpanText(const std::string& text, std::string* error) {
  if (text.size() == 4 && digitsAt(text, 0, 4) >= 0) {
    const std::optional<DateSpan> span = yearSpan(text);
    return span ? span : refuse(error, "not a year of 1400 to 9999: '" + shownText(text) + "'");
  }
  const int yearMonth = monthDigits(text);
  if (yearMonth >= 0) {
    const std::optional<DateSpan> span = monthSpan(yearMonth);
    return span ? span : refuse(error, "not a real month of 1400-01 to 9999-12: '" + shownText(text) + "'");
  }
  const std::optional<CalendarDay> day = parseDayText(text, error);
  if (!day) return std::nullopt;
  return DateSpan{*day, *day, DateSpanKind::kDay};
}

}  // namespace ttservice
