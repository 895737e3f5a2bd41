/*
 * Converts between day numbers, civil dates and packed YYYYMMDD integers by constexpr integer
 * arithmetic, so the conversions can be checked at compile time. daysFromCivil and civilFromDays
 * undo each other, and the YYYYMMDD pair packs and unpacks around them. None of them validates its
 * input or applies kFirstDay and kLastDay.
 */
#ifndef TTSERVICE_BINDINGS_PYTHON_DAY_NUMBERS_H_
#define TTSERVICE_BINDINGS_PYTHON_DAY_NUMBERS_H_

// numpy's datetime64[D] counts days from 1970-01-01; the library's dates are
// YYYYMMDD integers. Both ways, proleptic Gregorian.

#include <cstdint>

namespace ttservice {
namespace python_module {

constexpr std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969, era
  // 4, year of era 369, day of year 306: 584388 + 135080 - 719468 = 0.
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

constexpr CivilDate civilFromDays(std::int64_t days) {
  days += 719468;
  // Subtracting 146096 first makes the division round down for negative days, keeping dayOfEra
  // within 0..146096.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shifted = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
  return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

// The calendar's days: 1400-01-01..9999-12-31.
constexpr std::int64_t kFirstDay = daysFromCivil(1400, 1, 1);
constexpr std::int64_t kLastDay = daysFromCivil(9999, 12, 31);

constexpr std::int32_t ymdFromDays(std::int64_t days) {
  const CivilDate date = civilFromDays(days);
  return static_cast<std::int32_t>(date.year * 10000 + std::int64_t{date.month} * 100 + date.day);
}

constexpr std::int64_t daysFromYmd(std::int32_t ymd) {
  // 20240229 splits into 2024, 2 and 29.
  return daysFromCivil(ymd / 10000, static_cast<unsigned>(ymd / 100 % 100), static_cast<unsigned>(ymd % 100));
}

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(ymdFromDays(daysFromYmd(20240229)) == 20240229);

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_DAY_NUMBERS_H_
