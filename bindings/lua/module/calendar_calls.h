#ifndef TTSERVICE_BINDINGS_LUA_MODULE_CALENDAR_CALLS_H_
#define TTSERVICE_BINDINGS_LUA_MODULE_CALENDAR_CALLS_H_

#include <string>
#include <string_view>

#include <lua.hpp>

#include "bindings/lua/module/module_calls.h"
#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trade_calendar_pin.h"

// What the calendar functions share: dates as scripts write them, the
// calendar in use, and answers that carry the standing of the days they rest
// on. Written for module_calls.h's order: read arguments, work in guard(),
// then push.
namespace ttservice {
namespace lua_module {

// A date argument as the script wrote it: a text (YYYYMMDD, YYYY-MM-DD or
// today; where a range is read a year or a month too) or a number
// (20240927, 2027, 202702), read as its digits. Read before guard(), checked
// inside it.
struct DateArgument {
  std::string_view text;
  lua_Number number = 0;
  bool isNumber = false;
  bool absent = false;  // an end of a range left out
};

// Reads argument `index`; any other type than a string or a number is a
// wrong argument of `args`.
DateArgument dateArgument(lua_State* L, Arguments& args, int index, const char* name);

// The end `to` of a range (argument `index`), which may be left out: absent
// then.
DateArgument rangeEndArgument(lua_State* L, Arguments& args, int index, const char* name);

// Inside guard(): the day, today for "today". Throws std::invalid_argument
// naming what the script wrote when it is no real date (a number with a
// fraction included).
CalendarDay parseDate(const DateArgument& date);

// Inside guard(): the days of a range from its two ends, as parseDateSpanText
// reads each: from's first day to to's last; to absent: the whole year or
// month that from names. Throws std::invalid_argument naming what the script
// wrote when it is none of these, or when to is absent beside a date.
DateSpan parseRange(const DateArgument& from, const DateArgument& to);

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

// Pushes the day's YYYYMMDD as an eight-character string.
void pushDate(lua_State* L, CalendarDay date);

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

#endif  // TTSERVICE_BINDINGS_LUA_MODULE_CALENDAR_CALLS_H_
