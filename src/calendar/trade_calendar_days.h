#ifndef TTSERVICE_SRC_CALENDAR_TRADE_CALENDAR_DAYS_H_
#define TTSERVICE_SRC_CALENDAR_TRADE_CALENDAR_DAYS_H_

#include <optional>

#include "ttservice/trade_calendar.h"

namespace ttservice {

// The calculator's step, without the standing of an answer: a count asks it
// three times and takes the standings of its two ends only.
struct TradeCalendarDays {
  // The first trade day on or after `day`; none when none is left before 9999-12-31.
  static std::optional<CalendarDay> firstOnOrAfter(const TradeCalendar& calendar, CalendarDay day) {
    const std::int32_t found = calendar.firstOnOrAfter(day.dayNumber());
    if (found == TradeCalendar::kNoDay) return std::nullopt;
    return CalendarDay::fromDayNumber(found);
  }
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_TRADE_CALENDAR_DAYS_H_
