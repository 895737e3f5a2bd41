#ifndef TTSERVICE_TOOLS_TTBASE_TRADE_DATES_MARKET_CALENDAR_H_
#define TTSERVICE_TOOLS_TTBASE_TRADE_DATES_MARKET_CALENDAR_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "ttservice/trade_calendar.h"

namespace ttbase_tool {

// calendar --market M: the calendar of M's venue, its trade dates and
// closures from the venue's first day on (the loaded calendar itself for a
// venue without one). Throws a runtime error for a market no loaded venue
// claims, naming the venues' market codes.
boost::shared_ptr<const ttservice::TradeCalendar> marketCalendar(const std::string& market);

// The market the calendar questions of this run ask about; empty: the
// loaded calendar, as without --market.
void setCalendarMarket(const std::string& market);
const std::string& calendarMarket();

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_TRADE_DATES_MARKET_CALENDAR_H_
