#ifndef TTSERVICE_CALENDAR_DAY_H_
#define TTSERVICE_CALENDAR_DAY_H_

#include <cassert>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "ttservice/export.h"

namespace ttservice {

// Monday first, as ISO 8601 counts the week: static_cast<int> gives 0..6.
enum class Weekday : int { kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday };

constexpr bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The days of `month` (1..12) of `year`; 0 for another month.
constexpr int daysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// A day of the proleptic Gregorian calendar from 1400-01-01 to 9999-12-31,
// the days the calculator's date library represents. It holds the number of
// days since 1970-01-01 (day 0), the count numpy's datetime64[D] keeps, so
// days compare, step and subtract as integers do.
//
// Nothing converts to or from a plain integer by itself: a YYYYMMDD (ymd), a
// day number and an ISO text each have their own named function, and the
// ones that read a value refuse, as std::nullopt, what names no day of the
// range. Nothing is dropped silently: a day is only ever a whole date.
//
// Stepping (+, -, ++, --) must stay inside the range, as an iterator must
// stay inside its container; plusDays answers std::nullopt instead where the
// caller cannot know.
class CalendarDay {
 public:
  static constexpr int kFirstYear = 1400;
  static constexpr int kLastYear = 9999;

  struct Civil {
    int year;
    int month;  // 1..12
    int day;    // 1..31
  };

  // The day of a real year, month and day of the range; none otherwise
  // (2023-02-29, month 13, year 1399).
  static constexpr std::optional<CalendarDay> fromCivil(int year, int month, int day) {
    if (year < kFirstYear || year > kLastYear || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    return CalendarDay(daysFromCivil(year, month, day));
  }
  // The day of a YYYYMMDD integer (20240102); none for one that names no day.
  static constexpr std::optional<CalendarDay> fromYmd(int ymd) {
    if (ymd < 0) return std::nullopt;
    return fromCivil(ymd / 10000, ymd / 100 % 100, ymd % 100);
  }
  // The day `dayNumber` days after 1970-01-01; none outside the range.
  static constexpr std::optional<CalendarDay> fromDayNumber(std::int64_t dayNumber) {
    if (dayNumber < kFirstDayNumber || dayNumber > kLastDayNumber) return std::nullopt;
    return CalendarDay(static_cast<std::int32_t>(dayNumber));
  }
  // The day of exactly "YYYY-MM-DD" (digits only, zero-filled); none for
  // any other text, spaces and signs included.
  TTSERVICE_EXPORT static std::optional<CalendarDay> fromIso(std::string_view text);

  // 1970-01-01, day 0: a value to overwrite (a field of a record being
  // read), never a stand-in for "no day", which is std::nullopt.
  constexpr CalendarDay() = default;

  static constexpr CalendarDay first() { return CalendarDay(kFirstDayNumber); }  // 1400-01-01
  static constexpr CalendarDay last() { return CalendarDay(kLastDayNumber); }    // 9999-12-31

  constexpr std::int32_t dayNumber() const { return dayNumber_; }
  constexpr Civil civil() const { return civilFromDays(dayNumber_); }
  constexpr int year() const { return civil().year; }
  // 20240102 for 2 January 2024.
  constexpr int ymd() const {
    const Civil parts = civil();
    return parts.year * 10000 + parts.month * 100 + parts.day;
  }
  // "2024-01-02".
  TTSERVICE_EXPORT std::string iso() const;

  constexpr Weekday weekday() const {
    // 1970-01-01 was a Thursday. Before 1969-12-29 the sum is negative and
    // the remainder keeps its sign.
    const std::int32_t r = (dayNumber_ + 3) % 7;
    return static_cast<Weekday>(r < 0 ? r + 7 : r);
  }
  constexpr bool isWeekend() const { return weekday() >= Weekday::kSaturday; }

  // `days` later (earlier when negative); none past either end of the range.
  constexpr std::optional<CalendarDay> plusDays(std::int64_t days) const { return fromDayNumber(dayNumber_ + days); }

  constexpr CalendarDay& operator+=(int days) {
    assert(fromDayNumber(std::int64_t{dayNumber_} + days));
    dayNumber_ += days;
    return *this;
  }
  constexpr CalendarDay& operator-=(int days) { return *this += -days; }
  constexpr CalendarDay& operator++() { return *this += 1; }
  constexpr CalendarDay& operator--() { return *this += -1; }
  friend constexpr CalendarDay operator+(CalendarDay day, int days) { return day += days; }
  friend constexpr CalendarDay operator-(CalendarDay day, int days) { return day -= days; }
  // The days from `b` to `a`: 1 from yesterday to today.
  friend constexpr int operator-(CalendarDay a, CalendarDay b) { return a.dayNumber_ - b.dayNumber_; }

  friend constexpr bool operator==(CalendarDay a, CalendarDay b) { return a.dayNumber_ == b.dayNumber_; }
  friend constexpr bool operator!=(CalendarDay a, CalendarDay b) { return a.dayNumber_ != b.dayNumber_; }
  friend constexpr bool operator<(CalendarDay a, CalendarDay b) { return a.dayNumber_ < b.dayNumber_; }
  friend constexpr bool operator<=(CalendarDay a, CalendarDay b) { return a.dayNumber_ <= b.dayNumber_; }
  friend constexpr bool operator>(CalendarDay a, CalendarDay b) { return a.dayNumber_ > b.dayNumber_; }
  friend constexpr bool operator>=(CalendarDay a, CalendarDay b) { return a.dayNumber_ >= b.dayNumber_; }

 private:
  // Counted in eras of 400 years from 0000-03-01, so that a leap day ends
  // each counted year; the years of the range are positive, so the
  // divisions need no floor.
  static constexpr std::int32_t daysFromCivil(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
  }
  static constexpr Civil civilFromDays(std::int32_t dayNumber) {
    const std::int32_t shifted = dayNumber + 719468;  // positive from 0000-03-01 on
    const std::int32_t era = shifted / 146097;
    const std::int32_t dayOfEra = shifted - era * 146097;
    const std::int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int32_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
  }

  static constexpr std::int32_t kFirstDayNumber = -208188;  // 1400-01-01
  static constexpr std::int32_t kLastDayNumber = 2932896;   // 9999-12-31

  explicit constexpr CalendarDay(std::int32_t dayNumber) : dayNumber_(dayNumber) {}

  std::int32_t dayNumber_ = 0;
};

// Writes iso(), so that test failures and logs name the day.
TTSERVICE_EXPORT std::ostream& operator<<(std::ostream& out, CalendarDay day);

}  // namespace ttservice

#endif  // TTSERVICE_CALENDAR_DAY_H_
