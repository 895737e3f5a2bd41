// The trade calendar for scripts: dates in as YYYYMMDD, YYYY-MM-DD or today
// texts or YYYYMMDD numbers (a range's ends a year or a month too), out as
// YYYYMMDD texts. An answer resting on a
// provisional day has "provisional" as its second result; one outside the
// calendar is nil and a message; a date that is no date raises.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bindings/lua/module/calendar_calls.h"
#include "bindings/lua/module/module_calls.h"
#include "bindings/lua/module/rule_functions.h"
#include "ttservice/calendar_date.h"

namespace ttservice {
namespace lua_module {
namespace {

// isTradeDate(d): true or false.
int isTradeDate(lua_State* L) {
  Arguments args(L);
  const DateArgument date = dateArgument(L, args, 1, "d");
  args.raiseIfBad();
  std::string* message = pushTextSlot(L);
  TradeFlagAnswer answer{false, DayStanding::kOutside};
  Failure failure;
  guard(failure, [&] {
    const CalendarDay day = parseDate(date);
    const auto calendar = calendarInUse();
    answer = calendar->isTradeDate(day);
    if (!isKnown(answer.standing)) *message = outsideText(*calendar, "date " + formatDate(day));
  });
  return finishAnswer(L, failure, answer.standing, message, [&] { lua_pushboolean(L, answer.value); });
}

enum class Step { kNext, kPrevious, kAdvance };

// n of nextTradeDate and previousTradeDate: 1 when left out, else at least
// 1; advanceTradeDate's any integer.
int stepArgument(lua_State* L, Arguments& args, Step kind) {
  if (kind == Step::kAdvance) return args.integer(2, "n");
  if (lua_isnoneornil(L, 2)) return 1;
  const int n = args.integer(2, "n");
  if (n < 1) args.refuse(2, "n", "an integer of at least 1");
  return n;
}

TradeDateAnswer step(const TradeCalendar& calendar, Step kind, CalendarDay date, int n) {
  switch (kind) {
    case Step::kNext: return calendar.nextTradeDate(date, n);
    case Step::kPrevious: return calendar.previousTradeDate(date, n);
    case Step::kAdvance: return calendar.advance(date, n);
  }
  return {std::nullopt, DayStanding::kOutside};
}

// The trade date n away: "FUNCTION(d, n) lies outside ..." when the step
// leaves the calendar, "date d lies outside ..." when d does.
int stepDate(lua_State* L, Step kind) {
  Arguments args(L);
  const DateArgument date = dateArgument(L, args, 1, "d");
  const int n = stepArgument(L, args, kind);
  args.raiseIfBad();
  const char* name = functionName(L);
  std::string* message = pushTextSlot(L);
  TradeDateAnswer answer{std::nullopt, DayStanding::kOutside};
  Failure failure;
  guard(failure, [&] {
    const CalendarDay day = parseDate(date);
    const auto calendar = calendarInUse();
    answer = step(*calendar, kind, day, n);
    if (isKnown(answer.standing)) return;
    *message = outsideText(*calendar, isKnown(calendar->standing(day))
                                          ? std::string(name) + "(" + formatDate(day) + ", " + std::to_string(n) + ")"
                                          : "date " + formatDate(day));
  });
  return finishAnswer(L, failure, answer.standing, message, [&] { pushDate(L, *answer.day); });
}

int nextTradeDate(lua_State* L) { return stepDate(L, Step::kNext); }
int previousTradeDate(lua_State* L) { return stepDate(L, Step::kPrevious); }
int advanceTradeDate(lua_State* L) { return stepDate(L, Step::kAdvance); }

// rollTradeDate(d, direction): d if it is a trade date, else the next one
// ("next", the default) or the one before ("previous").
int rollTradeDate(lua_State* L) {
  Arguments args(L);
  const DateArgument date = dateArgument(L, args, 1, "d");
  std::string_view word = "next";
  args.optionalString(2, "direction", &word);
  if (word != "next" && word != "previous") args.refuse(2, "direction", "\"next\" or \"previous\"");
  args.raiseIfBad();
  const TradeCalendar::Roll direction = word == "next" ? TradeCalendar::Roll::kForward : TradeCalendar::Roll::kBackward;
  std::string* message = pushTextSlot(L);
  TradeDateAnswer answer{std::nullopt, DayStanding::kOutside};
  Failure failure;
  guard(failure, [&] {
    const CalendarDay day = parseDate(date);
    const auto calendar = calendarInUse();
    answer = calendar->roll(day, direction);
    if (isKnown(answer.standing)) return;
    const std::string asked = "rollTradeDate(" + formatDate(day) + ", " + std::string(word) + ")";
    *message = outsideText(*calendar, isKnown(calendar->standing(day)) ? asked : "date " + formatDate(day));
  });
  return finishAnswer(L, failure, answer.standing, message, [&] { pushDate(L, *answer.day); });
}

// Inside guard(): the two ends of a range and the message when either lies
// outside the calendar (the first one that does is named).
struct Range {
  CalendarDay from;
  CalendarDay to;
  DayStanding standing = DayStanding::kOutside;
};

Range readRange(const TradeCalendar& calendar, const DateArgument& from, const DateArgument& to, std::string* message) {
  Range range;
  const DateSpan days = parseRange(from, to);
  range.from = days.first;
  range.to = days.last;
  range.standing = calendar.count(range.from, range.to).standing;
  if (!isKnown(range.standing)) {
    const CalendarDay outside = isKnown(calendar.standing(range.from)) ? range.to : range.from;
    *message = outsideText(calendar, "date " + formatDate(outside));
  }
  return range;
}

// countTradeDates(from, to): the trade dates of the range, both ends
// included; 0 when from is after to. A year or a month alone is its range.
int countTradeDates(lua_State* L) {
  Arguments args(L);
  const DateArgument from = dateArgument(L, args, 1, "from");
  const DateArgument to = rangeEndArgument(L, args, 2, "to");
  args.raiseIfBad();
  std::string* message = pushTextSlot(L);
  TradeCountAnswer answer{0, DayStanding::kOutside};
  Failure failure;
  guard(failure, [&] {
    const auto calendar = calendarInUse();
    const Range range = readRange(*calendar, from, to, message);
    answer = {calendar->count(range.from, range.to).count, range.standing};
  });
  return finishAnswer(L, failure, answer.standing, message, [&] { lua_pushinteger(L, answer.count); });
}

// tradeDates(from, to) and holidays(from, to): an array of YYYYMMDD texts,
// ascending. The dates are written into one text slot inside guard(), eight
// characters each, so that no C++ object is alive while the table is built.
template <std::vector<CalendarDay> (TradeCalendar::*Pick)(CalendarDay, CalendarDay) const>
int datesBetween(lua_State* L) {
  Arguments args(L);
  const DateArgument from = dateArgument(L, args, 1, "from");
  const DateArgument to = rangeEndArgument(L, args, 2, "to");
  args.raiseIfBad();
  std::string* dates = pushTextSlot(L);
  std::string* message = pushTextSlot(L);
  DayStanding standing = DayStanding::kOutside;
  Failure failure;
  guard(failure, [&] {
    const auto calendar = calendarInUse();
    const Range range = readRange(*calendar, from, to, message);
    standing = range.standing;
    if (!isKnown(standing)) return;
    for (const CalendarDay date : ((*calendar).*Pick)(range.from, range.to)) *dates += formatDate(date);
  });
  return finishAnswer(L, failure, standing, message, [&] {
    const int count = static_cast<int>(dates->size() / 8);
    lua_createtable(L, count, 0);
    for (int i = 0; i < count; ++i) {
      lua_pushlstring(L, dates->data() + std::size_t{8} * i, 8);
      lua_rawseti(L, -2, i + 1);
    }
  });
}

// A text of a packed record: its length, then its bytes, so that any byte may be in it.
void packText(std::string& packed, const std::string& text) {
  const std::uint32_t size = static_cast<std::uint32_t>(text.size());
  packed.append(reinterpret_cast<const char*>(&size), sizeof size);
  packed += text;
}

void pushPackedText(lua_State* L, const std::string& packed, std::size_t& at, const char* key) {
  std::uint32_t size = 0;
  std::memcpy(&size, packed.data() + at, sizeof size);
  lua_pushlstring(L, packed.data() + at + sizeof size, size);
  lua_setfield(L, -2, key);
  at += sizeof size + size;
}

// closures(from, to): the holidays of the range, ascending, each a table
// {date, reason, notice, standing}: its closure's reason and notice (empty
// texts when no closure explains it) and the day's standing. Read as
// holidays is; the records are packed into one text slot inside guard().
int closures(lua_State* L) {
  Arguments args(L);
  const DateArgument from = dateArgument(L, args, 1, "from");
  const DateArgument to = rangeEndArgument(L, args, 2, "to");
  args.raiseIfBad();
  std::string* packed = pushTextSlot(L);
  std::string* message = pushTextSlot(L);
  DayStanding standing = DayStanding::kOutside;
  std::size_t count = 0;
  Failure failure;
  guard(failure, [&] {
    const auto calendar = calendarInUse();
    const Range range = readRange(*calendar, from, to, message);
    standing = range.standing;
    if (!isKnown(standing)) return;
    for (const CalendarDay date : calendar->holidays(range.from, range.to)) {
      const TradeCalendar::Closure* closure = calendar->closureOn(date);
      *packed += formatDate(date);
      *packed += calendar->standing(date) == DayStanding::kOfficial ? 'o' : 'p';
      packText(*packed, closure != nullptr ? closure->reason : std::string());
      packText(*packed, closure != nullptr ? closure->notice : std::string());
      ++count;
    }
  });
  return finishAnswer(L, failure, standing, message, [&] {
    lua_createtable(L, static_cast<int>(count), 0);
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
      lua_createtable(L, 0, 4);
      lua_pushlstring(L, packed->data() + at, 8);
      lua_setfield(L, -2, "date");
      lua_pushstring(L, packed->at(at + 8) == 'o' ? "official" : "provisional");
      lua_setfield(L, -2, "standing");
      at += 9;
      pushPackedText(L, *packed, at, "reason");
      pushPackedText(L, *packed, at, "notice");
      lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
  });
}

void pushSpan(lua_State* L, const TradeCalendar::Span& span, const char* key) {
  lua_createtable(L, 2, 0);
  pushDate(L, span.first);
  lua_rawseti(L, -2, 1);
  pushDate(L, span.last);
  lua_rawseti(L, -2, 2);
  lua_setfield(L, -2, key);
}

// calendarRange(): the first and last known date, and a table
// {official = {first, last}, provisional = {first, last}} (no provisional
// field without a provisional span); nil and a message with no calendar.
int calendarRange(lua_State* L) {
  std::string* message = pushTextSlot(L);
  std::optional<TradeCalendar::Span> known, official, provisional;
  Failure failure;
  guard(failure, [&] {
    const auto calendar = calendarInUse();
    known = calendar->knownSpan();
    official = calendar->officialSpan();
    provisional = calendar->provisionalSpan();
    if (!known) *message = "no trade calendar is loaded";
  });
  if (failure.failed || !known) return pushRefusal(L, failure, message);
  lua_pop(L, 1);
  pushDate(L, known->first);
  pushDate(L, known->last);
  lua_createtable(L, 0, 2);
  pushSpan(L, *official, "official");
  if (provisional) pushSpan(L, *provisional, "provisional");
  return 3;
}

}  // namespace

const ModuleFunction kCalendarFunctions[] = {
    {"isTradeDate", isTradeDate},
    {"nextTradeDate", nextTradeDate},
    {"previousTradeDate", previousTradeDate},
    {"advanceTradeDate", advanceTradeDate},
    {"rollTradeDate", rollTradeDate},
    {"countTradeDates", countTradeDates},
    {"tradeDates", datesBetween<&TradeCalendar::tradeDates>},
    {"holidays", datesBetween<&TradeCalendar::holidays>},
    {"closures", closures},
    {"calendarRange", calendarRange},
};
const int kCalendarFunctionCount = sizeof kCalendarFunctions / sizeof kCalendarFunctions[0];

}  // namespace lua_module
}  // namespace ttservice
