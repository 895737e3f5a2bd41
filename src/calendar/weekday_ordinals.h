#ifndef TTSERVICE_SRC_CALENDAR_WEEKDAY_ORDINALS_H_
#define TTSERVICE_SRC_CALENDAR_WEEKDAY_ORDINALS_H_

#include <cstdint>

#include "ttservice/calendar_day.h"

// Monday-Friday counted as ordinals, so that weekday counts and the nth
// weekday after a day are arithmetic rather than loops. Days are day numbers
// (CalendarDay::dayNumber), since the counts step one past either end of
// the range.
namespace ttservice {
namespace weekday_ordinals {

// A Monday before every representable day: the origin of the ordinals.
constexpr std::int32_t kOrigin =
    CalendarDay::first().dayNumber() - static_cast<int>(CalendarDay::first().weekday()) - 7;

// The number of Monday-Friday days in [kOrigin, dayNumber).
constexpr std::int64_t weekdaysBefore(std::int32_t dayNumber) {
  const std::int64_t offset = static_cast<std::int64_t>(dayNumber) - kOrigin;
  const std::int64_t weeks = offset / 7;
  const std::int64_t rest = offset % 7;
  return weeks * 5 + (rest < 5 ? rest : 5);
}

// The day number of the weekday whose ordinal is `ordinal` (the inverse of
// weekdaysBefore for weekdays).
constexpr std::int64_t weekdayAt(std::int64_t ordinal) { return kOrigin + ordinal / 5 * 7 + ordinal % 5; }

}  // namespace weekday_ordinals
}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_WEEKDAY_ORDINALS_H_
