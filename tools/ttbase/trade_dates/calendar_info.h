#ifndef TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_INFO_H_
#define TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_INFO_H_

#include <nlohmann/json.hpp>

#include "tool_context.h"

namespace ttbase_tool {

// The days before the official calendar's end from which `calendar info`
// warns that it ends soon: the next year's notice should be loaded by then.
constexpr long kCalendarEndingDays = 30;

// What the loaded calendar holds, as --json prints it: the official and
// provisional spans with their files, the provisional years, the trade dates
// of each year with its standing, today and the days left of the official
// span. Warns (or under --strict fails) when the official span ends within
// kCalendarEndingDays of today, or has ended.
nlohmann::ordered_json calendarInfo(ToolContext& context);

// The same as text: labelled lines, then a table of the years.
void printCalendarInfo(const nlohmann::ordered_json& info);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_INFO_H_
