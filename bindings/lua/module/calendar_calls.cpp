#include "lua/module/calendar_calls.h"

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
  if (fitsInt(date.number)) return std::to_string(static_cast<int>(date.number));
  char written[64];
  std::snprintf(written, sizeof written, LUA_NUMBER_FMT, date.number);
  return written;
}

DateSpan parseSpan(const DateArgument& date) {
  DateSpan span{0, 0, DateSpanKind::kDay};
  std::string error;
  if (!parseDateSpanText(writtenText(date), &span, &error)) throw std::invalid_argument(error);
  return span;
}

}  // namespace

DateArgument dateArgument(lua_State* L, Arguments& args, int index, const char* name) {
  DateArgument date;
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

int parseDate(const DateArgument& date) {
  int yyyymmdd = 0;
  std::string error;
  if (!parseDayText(writtenText(date), &yyyymmdd, &error)) throw std::invalid_argument(error);
  return yyyymmdd;
}

DateSpan parseRange(const DateArgument& from, const DateArgument& to) {
  const DateSpan first = parseSpan(from);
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
  const TradeCalendar::Span official = calendar.officialSpan();
  const TradeCalendar::Span provisional = calendar.provisionalSpan();
  std::string spans = "none is loaded";
  if (official.first != 0) spans = spanText("official", official);
  if (provisional.first != 0) spans += ", " + spanText("provisional", provisional);
  return subject + " lies outside the trade calendar (" + spans + ")";
}

void pushDate(lua_State* L, int date) {
  char text[16];
  const int size = std::snprintf(text, sizeof text, "%08d", date);
  lua_pushlstring(L, text, static_cast<std::size_t>(size));
}

}  // namespace lua_module
}  // namespace ttservice
