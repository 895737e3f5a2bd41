#ifndef TTSERVICE_CALENDAR_TRADE_CALENDAR_DAYS_H_
#define TTSERVICE_CALENDAR_TRADE_CALENDAR_DAYS_H_

#include <cstdint>

#include "calendar/day_number.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {

// The calculator's questions, asked in day numbers (calendar/day_number.h)
// so that a count converts no date texts between its steps.
struct TradeCalendarDays {
  // The first trade day on or after `day`; daynum::kNoDay when none is left before 9999-12-31.
  static std::int32_t firstOnOrAfter(const TradeCalendar& calendar, std::int32_t day) {
    return calendar.firstOnOrAfter(day);
  }
  static DayStanding standing(const TradeCalendar& calendar, std::int32_t day) { return calendar.standingOfDay(day); }
};

}  // namespace ttservice

#endif  // TTSERVICE_CALENDAR_TRADE_CALENDAR_DAYS_H_
