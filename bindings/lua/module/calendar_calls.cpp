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

int parseDate(const DateArgument& date) {
  std::string text(date.text);
  if (date.isNumber && fitsInt(date.number)) {
    text = std::to_string(static_cast<int>(date.number));
  } else if (date.isNumber) {
    char written[64];  // as tostring writes it, so the message names what the script sees
    std::snprintf(written, sizeof written, LUA_NUMBER_FMT, date.number);
    text = written;
  }
  int yyyymmdd = 0;
  std::string error;
  if (!parseDateText(text, &yyyymmdd, &error)) throw std::invalid_argument(error);
  return yyyymmdd;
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
