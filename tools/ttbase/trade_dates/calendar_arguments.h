#ifndef TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_ARGUMENTS_H_
#define TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_ARGUMENTS_H_

#include <string>

#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"

namespace ttbase_tool {

// The days of a range question (`question`: "count", "range", ...) from its
// FROM and TO as the user wrote them: FROM's first day to TO's last, each a
// date, today, a month or a year; TO empty: the whole span FROM names.
// Throws a runtime error naming a text that is none of these, and a usage
// error for a lone FROM that is one day.
ttservice::TradeCalendar::Span rangeArgument(const std::string& question, const std::string& from,
                                             const std::string& to);

// month's YYYYMM from YYYYMM or YYYY-MM. Throws a runtime error naming any
// other text.
int monthArgument(const std::string& text);

// roll's direction: next (also when empty) or previous. Throws a usage error
// for another word.
ttservice::TradeCalendar::Roll rollDirection(const std::string& word);

// The direction's word: "next" or "previous".
const char* rollDirectionName(ttservice::TradeCalendar::Roll direction);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_ARGUMENTS_H_
