#ifndef TTSERVICE_CALENDAR_DAY_NUMBER_H_
#define TTSERVICE_CALENDAR_DAY_NUMBER_H_

#include <cstdint>
#include <limits>

// Gregorian dates as day numbers counted from 1970-01-01 (day 0), so that
// calendar arithmetic is integer arithmetic. Dates run from 1400-01-01 to
// 9999-12-31, the range the calculator's date library represents.
namespace ttservice {
namespace daynum {

constexpr std::int32_t kNoDay = std::numeric_limits<std::int32_t>::min();
constexpr int kFirstYear = 1400;
constexpr int kLastYear = 9999;

constexpr bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int daysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The day number of a real year/month/day (proleptic Gregorian).
constexpr std::int32_t fromCivil(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;  // years are positive here
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The YYYYMMDD of a day number.
constexpr int toDate(std::int32_t dayNumber) {
  const std::int32_t z = dayNumber + 719468;
  const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int32_t dayOfEra = z - era * 146097;
  const std::int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int32_t mp = (5 * dayOfYear + 2) / 153;
  const std::int32_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const std::int32_t month = mp < 10 ? mp + 3 : mp - 9;
  const std::int32_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return year * 10000 + month * 100 + day;
}

// The day number of a YYYYMMDD that names a real date of 1400..9999; kNoDay otherwise.
constexpr std::int32_t fromDate(int date) {
  if (date < kFirstYear * 10000 + 101 || date > kLastYear * 10000 + 1231) return kNoDay;
  const int year = date / 10000;
  const int month = date / 100 % 100;
  const int day = date % 100;
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return kNoDay;
  return fromCivil(year, month, day);
}

constexpr std::int32_t kFirstDay = fromCivil(kFirstYear, 1, 1);
constexpr std::int32_t kLastDay = fromCivil(kLastYear, 12, 31);

// Monday 0 .. Sunday 6 (1970-01-01 was a Thursday).
constexpr int weekdayOf(std::int32_t dayNumber) {
  const std::int32_t shifted = dayNumber + 3;
  const std::int32_t r = shifted % 7;
  return r < 0 ? r + 7 : r;
}

constexpr bool isWeekend(std::int32_t dayNumber) { return weekdayOf(dayNumber) >= 5; }

// A Monday before every representable day: the origin of weekday ordinals.
constexpr std::int32_t kOrdinalOrigin = kFirstDay - weekdayOf(kFirstDay) - 7;

// The number of Monday-Friday days in [kOrdinalOrigin, dayNumber): weekday
// counts and the nth weekday become arithmetic on these ordinals.
constexpr std::int64_t weekdaysBefore(std::int32_t dayNumber) {
  const std::int64_t offset = static_cast<std::int64_t>(dayNumber) - kOrdinalOrigin;
  const std::int64_t weeks = offset / 7;
  const std::int64_t rest = offset % 7;
  return weeks * 5 + (rest < 5 ? rest : 5);
}

// The weekday whose ordinal is `ordinal` (the inverse of weekdaysBefore for weekdays).
constexpr std::int64_t weekdayAt(std::int64_t ordinal) { return kOrdinalOrigin + ordinal / 5 * 7 + ordinal % 5; }

}  // namespace daynum
}  // namespace ttservice

#endif  // TTSERVICE_CALENDAR_DAY_NUMBER_H_
