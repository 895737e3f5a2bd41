#ifndef TTSERVICE_SRC_CALENDAR_OCCUPATION_DAYS_H_
#define TTSERVICE_SRC_CALENDAR_OCCUPATION_DAYS_H_

#include "ttservice/trade_calendar.h"

namespace ttservice {

// Capital-occupation days of a repo of `term` days (> 0) traded on
// `tradeDay` over `calendar`: from the
// first working day after the trade to the first working day after the
// expiry, the first working day on or after the trade day plus the term.
// The standing is the weakest of the days from the trade to the return.
// Throws std::out_of_range when a day the count needs lies beyond 9999-12-31.
TradeCountAnswer occupationDays(const TradeCalendar& calendar, CalendarDay tradeDay, int term);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_OCCUPATION_DAYS_H_
