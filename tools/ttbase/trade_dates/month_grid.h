#ifndef TTSERVICE_TOOLS_TTBASE_TRADE_DATES_MONTH_GRID_H_
#define TTSERVICE_TOOLS_TTBASE_TRADE_DATES_MONTH_GRID_H_

#include <string>
#include <vector>

#include "ttservice/trade_calendar.h"

namespace ttbase_tool {

// The month as a grid of weeks, Monday first, under its name and the day
// names: a weekday that is no trade date of `calendar` in brackets ("[ 1]"),
// and in red too with `colour`; then a legend line.
std::vector<std::string> monthGrid(const ttservice::TradeCalendar& calendar, int yearMonth, bool colour);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_TRADE_DATES_MONTH_GRID_H_
