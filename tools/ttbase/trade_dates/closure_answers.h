#ifndef TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CLOSURE_ANSWERS_H_
#define TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CLOSURE_ANSWERS_H_

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ttservice/trade_calendar.h"

namespace ttbase_tool {

// Why the calendar's closed days are closed, from the closures it carries.
// A closed weekday that no closure explains (a calendar loaded without its
// table) has the empty reason: none is made up.

// The reason of each date, in order, as a JSON array of texts.
nlohmann::ordered_json closureReasons(const ttservice::TradeCalendar& calendar,
                                      const std::vector<ttservice::CalendarDay>& dates);

// "YYYYMMDD reason", or "YYYYMMDD" alone when no closure explains the date.
std::string dateWithReason(const ttservice::TradeCalendar& calendar, ttservice::CalendarDay date);

// For a date that is no trade date, the members saying why, added to
// `answer`: "closed" ("weekend", or "holiday" for a weekday) and, for a
// weekday, "closure": its closure {first, last, reason, notice}, or null
// when none explains it. Nothing for a trade date.
void addWhyClosed(const ttservice::TradeCalendar& calendar, ttservice::CalendarDay date, bool isTradeDate,
                  nlohmann::ordered_json& answer);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CLOSURE_ANSWERS_H_
