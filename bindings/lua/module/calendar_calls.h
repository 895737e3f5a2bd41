#ifndef TTSERVICE_SRC_LUA_MODULE_CALENDAR_CALLS_H_
#define TTSERVICE_SRC_LUA_MODULE_CALENDAR_CALLS_H_

#include <string>
#include <string_view>

#include <lua.hpp>

#include "lua/module/module_calls.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trade_calendar_pin.h"

// What the calendar functions share: dates as scripts write them, the
// calendar in use, and answers that carry the standing of the days they rest
// on. Written for module_calls.h's order: read arguments, work in guard(),
// then push.
namespace ttservice {
namespace lua_module {

// A date argument as the script wrote it: a text (YYYYMMDD or YYYY-MM-DD) or
// a number (20240927). Read before guard(), checked inside it.
struct DateArgument {
  std::string_view text;
  lua_Number number = 0;
  bool isNumber = false;
};

// Reads argument `index`; any other type than a string or a number is a
// wrong argument of `args`.
DateArgument dateArgument(lua_State* L, Arguments& args, int index, const char* name);

// Inside guard(): the date as YYYYMMDD. Throws std::invalid_argument naming
// what the script wrote when it is no real date (a number with a fraction
// included).
int parseDate(const DateArgument& date);

// Inside guard(): the calendar in use, the calculator's, held (without a lock
// or a shared count) until the pin goes at the end of the guarded work.
TradeCalendarPin calendarInUse();

// Inside guard(): "SUBJECT lies outside the trade calendar (official A to B,
// provisional C to D)", the dates YYYYMMDD.
std::string outsideText(const TradeCalendar& calendar, const std::string& subject);

// An answer the calendar can give: one resting on official or provisional days.
inline bool isKnown(DayStanding standing) {
  return standing == DayStanding::kOfficial || standing == DayStanding::kProvisional;
}

// Pushes YYYYMMDD as an eight-character string.
void pushDate(lua_State* L, int date);

// After guard(), with the message slot at the top: raises a failure; answers
// nil and the message for an answer outside the calendar; else drops the slot,
// lets `push` push the answer and adds "provisional" when the answer rests on
// a provisional day.
template <class Push>
int finishAnswer(lua_State* L, const Failure& failure, DayStanding standing, const std::string* message, Push push) {
  if (failure.failed || !isKnown(standing)) return pushRefusal(L, failure, message);
  lua_pop(L, 1);
  push();
  if (standing == DayStanding::kOfficial) return 1;
  lua_pushliteral(L, "provisional");
  return 2;
}

}  // namespace lua_module
}  // namespace ttservice

#endif  // TTSERVICE_SRC_LUA_MODULE_CALENDAR_CALLS_H_
