/*
 * Turns dates written by a Lua script into calendar days, and calendar days back into text for
 * answers and messages. The work has two stages: the argument readers touch the Lua stack and
 * record what was written, and the parsers later turn that record into days, throwing
 * std::invalid_argument when they cannot. Both parsers go through one textual form, so numbers and
 * strings obey the same rules.
 */
#include "bindings/lua/module/calendar_calls.h"

#include <cstdio>
#include <stdexcept>

#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"

namespace ttservice {
namespace lua_module {
namespace {

std::string spanText(const char* name, const TradeCalendar::Span& span) {
  return std::string(name) + " " + formatDate(span.first) + " to " + formatDate(span.last);
}

// The text of a date argument; a number as its digits, or as tostring writes
// it when it has a fraction, so that a message names what the script sees.
std::string writtenText(const DateArgument& date) {
  if (!date.isNumber) return std::string(date.text);
  // The number 20240927 becomes "20240927" and parses like the string, while 2024.5 stays "2024.5"
  // for the parser to judge.
  if (fitsInt(date.number)) return std::to_string(static_cast<int>(date.number));
  char written[64];
  std::snprintf(written, sizeof written, LUA_NUMBER_FMT, date.number);
  return written;
}

DateSpan parseSpan(const DateArgument& date) {
  std::string error;
  const std::optional<DateSpan> span = parseDateSpanText(writtenText(date), &error);
  if (!span) throw std::invalid_argument(error);
  return *span;
}

}  // namespace

DateArgument dateArgument(lua_State* L, Arguments& args, int index, const char* name) {
  DateArgument date;
  // Tests the exact type, since lua_isnumber also accepts numeric strings such as "20240927" and
  // lua_isstring also accepts numbers.
  if (lua_type(L, index) == LUA_TNUMBER) {
    date.isNumber = true;
    date.number = lua_tonumber(L, index);
  } else if (lua_type(L, index) == LUA_TSTRING) {
    date.text = args.string(index, name);
  } else {
    args.refuse(index, name, "a date (YYYYMMDD or YYYY-MM-DD, or a number YYYYMMDD)");
  }
  return date;
}

DateArgument rangeEndArgument(lua_State* L, Arguments& args, int index, const char* name) {
  if (!lua_isnoneornil(L, index)) return dateArgument(L, args, index, name);
  DateArgument end;
  end.absent = true;
  return end;
}

CalendarDay parseDate(const DateArgument& date) {
  std::string error;
  const std::optional<CalendarDay> day = parseDayText(writtenText(date), &error);
  if (!day) throw std::invalid_argument(error);
  return *day;
}

DateSpan parseRange(const DateArgument& from, const DateArgument& to) {
  const DateSpan first = parseSpan(from);
  // A year or a month may stand at either end: 2024 with 202503 gives 2024-01-01 to 2025-03-31.
  // The order of the ends is not checked here, so a from after to passes through.
  if (!to.absent) return {first.first, parseSpan(to).last, DateSpanKind::kDay};
  if (first.kind == DateSpanKind::kDay) {
    throw std::invalid_argument(
        "argument #2 (to) must be a date, got no value (a year 2027 or a month 202702 stands alone, a date does "
        "not)");
  }
  return first;
}

TradeCalendarPin calendarInUse() { return CSingletonT<SCalcOverdue>::instance()->readTradeCalendar(); }

std::string outsideText(const TradeCalendar& calendar, const std::string& subject) {
  const std::optional<TradeCalendar::Span> official = calendar.officialSpan();
  const std::optional<TradeCalendar::Span> provisional = calendar.provisionalSpan();
  std::string spans = "none is loaded";
  // Replaces the placeholder text, whereas the provisional span is appended after it.
  if (official) spans = spanText("official", *official);
  if (provisional) spans += ", " + spanText("provisional", *provisional);
  return subject + " lies outside the trade calendar (" + spans + ")";
}

void pushDate(lua_State* L, CalendarDay date) {
  const std::string text = formatDate(date);
  lua_pushlstring(L, text.data(), text.size());
}

}  // namespace lua_module
}  // namespace ttservice
