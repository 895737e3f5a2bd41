// Trading hours for scripts: the phase of a moment, its trade date, the
// next open and close, and a trade date's sessions. Moments in are
// os.time()-style seconds since 1970, or texts "YYYY-MM-DD HH:MM[:SS]" in
// Beijing time or ISO 8601 with an offset; left out, now (the registered
// clock). Moments out are texts "YYYY-MM-DD HH:MM:SS" of Beijing time beside
// their seconds, trade dates YYYYMMDD texts. Every answer carries its
// standing ("known", "provisional", "outside", "assumed", "unknown"): a code
// no schedule covers answers the phase "unknown", never a guess.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "bindings/lua/module/calendar_calls.h"
#include "bindings/lua/module/module_calls.h"
#include "bindings/lua/module/rule_functions.h"
#include "ttservice/calendar_date.h"
#include "ttservice/venues.h"

namespace ttservice {
namespace lua_module {
namespace {

// A moment argument as the script wrote it, read before guard().
struct MomentArgument {
  std::string_view text;
  lua_Number number = 0;
  bool isNumber = false;
  bool absent = false;
};

MomentArgument momentArgument(lua_State* L, Arguments& args, int index) {
  MomentArgument moment;
  if (lua_isnoneornil(L, index)) {
    moment.absent = true;
  } else if (lua_type(L, index) == LUA_TNUMBER) {
    moment.isNumber = true;
    moment.number = lua_tonumber(L, index);
  } else {
    moment.text = args.string(index, "time");
  }
  return moment;
}

// Inside guard(): the moment, or std::invalid_argument naming what the script wrote.
std::int64_t parseMoment(const MomentArgument& moment) {
  if (moment.absent) return currentMoment();
  if (moment.isNumber) {
    // Whole seconds within the days of the calendar (NaN is none).
    if (!(std::fabs(moment.number) < 1e12) || moment.number != std::floor(moment.number))
      throw std::invalid_argument("time " + std::to_string(moment.number) + " is not a whole number of seconds");
    return static_cast<std::int64_t>(moment.number);
  }
  const std::optional<std::int64_t> parsed = parseMomentText(moment.text);
  if (!parsed) {
    throw std::invalid_argument("time '" + std::string(moment.text) +
                                "' is neither YYYY-MM-DD HH:MM[:SS] in Beijing time nor ISO 8601 with an offset");
  }
  return *parsed;
}

// The market and the code, both strings.
struct Instrument {
  std::string_view market;
  std::string_view code;
};

Instrument instrumentArguments(Arguments& args) { return {args.string(1, "market"), args.string(2, "code")}; }

// "YYYY-MM-DD HH:MM:SS" in a plain buffer: nothing with a destructor may be
// alive while Lua pushes (a memory error raises past it).
struct MomentChars {
  char text[80] = {0};  // room for any int the format is given, as the compiler counts
};
MomentChars momentChars(std::int64_t moment) {
  MomentChars chars;
  const std::optional<BeijingTime> local = beijingTime(moment);
  if (!local) return chars;
  const CalendarDay::Civil civil = local->day.civil();
  std::snprintf(chars.text, sizeof chars.text, "%04d-%02d-%02d %02d:%02d:%02d", civil.year, civil.month, civil.day,
                local->secondOfDay / 3600, local->secondOfDay / 60 % 60, local->secondOfDay % 60);
  return chars;
}

void setText(lua_State* L, const char* key, const char* text) {
  if (*text == '\0') return;  // nil: no such bound
  lua_pushstring(L, text);
  lua_setfield(L, -2, key);
}

void setMoment(lua_State* L, const char* key, const char* secondsKey, std::int64_t moment) {
  if (moment == kNoMoment) return;
  setText(L, key, momentChars(moment).text);
  lua_pushnumber(L, static_cast<lua_Number>(moment));
  lua_setfield(L, -2, secondsKey);
}

void setDay(lua_State* L, const char* key, const std::optional<CalendarDay>& day) {
  if (!day) return;
  pushDate(L, *day);
  lua_setfield(L, -2, key);
}

void setFlag(lua_State* L, const char* key, bool value) {
  lua_pushboolean(L, value);
  lua_setfield(L, -2, key);
}

// tradingPhase(market, code [, time]): a table {phase, start, ["end"],
// startTime, endTime, tradeDate, standing, acceptsOrders, matchesOrders}.
int tradingPhase(lua_State* L) {
  Arguments args(L);
  const Instrument instrument = instrumentArguments(args);
  const MomentArgument time = momentArgument(L, args, 3);
  args.raiseIfBad();
  PhaseAnswer answer;
  Failure failure;
  guard(failure, [&] {
    const std::int64_t moment = parseMoment(time);
    answer = publishedVenues().read()->phase(instrument.market, instrument.code, moment);
  });
  raiseIfFailed(L, failure);
  lua_createtable(L, 0, 9);
  setText(L, "phase", tradingPhaseName(answer.phase));
  setMoment(L, "start", "startTime", answer.start);
  setMoment(L, "end", "endTime", answer.end);
  setDay(L, "tradeDate", answer.tradeDate);
  setText(L, "standing", hoursStandingName(answer.standing));
  setFlag(L, "acceptsOrders", answer.acceptsOrders());
  setFlag(L, "matchesOrders", answer.matchesOrders());
  return 1;
}

// tradeDateOf(market, code [, time]): the YYYYMMDD the moment counts on
// (nil when unknown) and the standing.
int tradeDateOf(lua_State* L) {
  Arguments args(L);
  const Instrument instrument = instrumentArguments(args);
  const MomentArgument time = momentArgument(L, args, 3);
  args.raiseIfBad();
  TradeDateOfAnswer answer;
  Failure failure;
  guard(failure, [&] {
    const std::int64_t moment = parseMoment(time);
    const auto venues = publishedVenues().read();
    answer = venues->tradeDateOf(venues->listing(instrument.market, instrument.code), moment);
  });
  raiseIfFailed(L, failure);
  if (answer.tradeDate) {
    pushDate(L, *answer.tradeDate);
  } else {
    lua_pushnil(L);
  }
  lua_pushstring(L, hoursStandingName(answer.standing));
  return 2;
}

// nextOpen / nextClose(market, code [, time]): "YYYY-MM-DD HH:MM:SS" (nil
// when no later one is known), its seconds, and the standing.
template <MomentAnswer (Venues::*Ask)(const Listing&, std::int64_t) const>
int nextMoment(lua_State* L) {
  Arguments args(L);
  const Instrument instrument = instrumentArguments(args);
  const MomentArgument time = momentArgument(L, args, 3);
  args.raiseIfBad();
  MomentAnswer answer;
  Failure failure;
  guard(failure, [&] {
    const std::int64_t moment = parseMoment(time);
    const auto venues = publishedVenues().read();
    answer = ((*venues).*Ask)(venues->listing(instrument.market, instrument.code), moment);
  });
  raiseIfFailed(L, failure);
  if (answer.moment == kNoMoment) {
    lua_pushnil(L);
    lua_pushnil(L);
  } else {
    lua_pushstring(L, momentChars(answer.moment).text);
    lua_pushnumber(L, static_cast<lua_Number>(answer.moment));
  }
  lua_pushstring(L, hoursStandingName(answer.standing));
  return 3;
}

// tradingSessions(market, code, date): the phases of trade date `date`, the
// night before included, each {phase, start, ["end"], startTime, endTime,
// acceptsOrders, matchesOrders}, in order (none on a day without trading),
// and the standing.
int tradingSessions(lua_State* L) {
  Arguments args(L);
  const Instrument instrument = instrumentArguments(args);
  const DateArgument date = dateArgument(L, args, 3, "date");
  args.raiseIfBad();
  TradeDateSchedule schedule;
  Failure failure;
  guard(failure, [&] {
    const CalendarDay day = parseDate(date);
    const auto venues = publishedVenues().read();
    schedule = venues->schedule(venues->listing(instrument.market, instrument.code), day);
  });
  raiseIfFailed(L, failure);
  lua_createtable(L, schedule.count, 0);
  for (int i = 0; i < schedule.count; ++i) {
    const PhaseSpan& span = schedule.phases[i];
    lua_createtable(L, 0, 7);
    setText(L, "phase", tradingPhaseName(span.phase));
    setMoment(L, "start", "startTime", span.start);
    setMoment(L, "end", "endTime", span.end);
    setFlag(L, "acceptsOrders", acceptsOrders(span.phase));
    setFlag(L, "matchesOrders", matchesOrders(span.phase));
    lua_rawseti(L, -2, i + 1);
  }
  lua_pushstring(L, hoursStandingName(schedule.standing));
  return 2;
}

}  // namespace

const ModuleFunction kHoursFunctions[] = {
    {"tradingPhase", tradingPhase},
    {"tradeDateOf", tradeDateOf},
    {"tradingSessions", tradingSessions},
    {"nextOpen", nextMoment<&Venues::nextOpen>},
    {"nextClose", nextMoment<&Venues::nextClose>},
};
const int kHoursFunctionCount = sizeof kHoursFunctions / sizeof kHoursFunctions[0];

}  // namespace lua_module
}  // namespace ttservice
