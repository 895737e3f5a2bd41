// The module's calendar functions answer what the C++ TradeCalendar answers,
// on the bundled data with its provisional year: over days around the first
// trade date, holidays, the end of the official span, the provisional year
// and beyond both ends, in each date form a script writes.
#include <lua.hpp>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "calendar_days.h"

#include "bindings/lua/module/rules_module.h"
#include "local_noon.h"
#include "ttdatacenter/data_folder.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

using namespace test_days;  // NOLINT(google-build-using-namespace): the tables' days

// The tail of the messages for dates outside the calendar. It repeats the spans of the bundled
// data, so it has to change together with that data, as do the dates and counts written out in the
// tests below.
const char kSpans[] = "(official 19901219 to 20261231, provisional 20270101 to 20271231)";

// Every day of each range, and single days at the ends of what dates can be.
std::vector<int> sweepDates() {
  // The ranges straddle the places where answers change: the second crosses the first official
  // day, 19901219, the fifth passes from official to provisional days at the turn of 2026, and the
  // last runs over the end of the calendar, 20271231. The first lies wholly before the calendar.
  const std::pair<int, int> ranges[] = {
      {19891225, 19900105}, {19901210, 19910110}, {20240201, 20240225}, {20240925, 20241010},
      {20261215, 20270115}, {20270201, 20270220}, {20270925, 20271010}, {20271220, 20280110},
  };
  std::vector<int> dates = {14000101, 19000101, 20500101, 99991230, 99991231};
  using boost::gregorian::date;
  // Takes the number apart by its digits: 20240201 / 10000 is 2024, 20240201 / 100 % 100 is 2 and
  // 20240201 % 100 is 1. The push_back below puts it together again the same way.
  const auto of = [](int yyyymmdd) { return date(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100); };
  for (const auto& [first, last] : ranges) {
    for (date day = of(first); day <= of(last); day += boost::gregorian::days(1)) {
      dates.push_back(day.year() * 10000 + day.month() * 100 + day.day());
    }
  }
  return dates;
}

// The three forms of a date argument: "YYYYMMDD", "YYYY-MM-DD" and a number.
std::string written(int date, int form) {
  // The result is pasted into Lua source, so the two text forms carry their own quotes and the
  // number has none: '20240927', '2024-09-27', 20240927.
  if (form == 0) return "'" + formatDate(day(date)) + "'";
  if (form == 1) return "'" + formatIsoDate(day(date)) + "'";
  return std::to_string(date);
}

// What the module answers for a C++ answer: the value, then "provisional"
// when it rests on a provisional day; outside the calendar nil (its message
// is checked where the answer is read).
std::string expected(const std::string& value, DayStanding standing) {
  // The value is dropped when the standing is neither official nor provisional, so callers may
  // pass whatever the C++ answer holds for a day outside the calendar, such as "false" or an empty
  // text.
  if (standing == DayStanding::kOfficial) return value;
  if (standing == DayStanding::kProvisional) return value + "\tprovisional";
  return "nil";
}

std::string joined(const std::vector<CalendarDay>& dates) {
  std::string text;
  // The comma matches the one show() puts between the items of a table, so an empty list is an
  // empty text on both sides.
  for (const CalendarDay date : dates) text += (text.empty() ? "" : ",") + formatDate(date);
  return text;
}

// The YYYYMMDD of an answer; empty for none.
std::string dateText(const TradeDateAnswer& answer) { return answer.day ? formatDate(*answer.day) : std::string(); }

// The bundled data loaded, both calendars, and the module open as `tt`.
class LuaCalendarTest : public ::testing::Test {
 protected:
  // Runs once before the tests of this suite. The load fills process-wide state, which SetUp then
  // reads through the SCalcOverdue singleton, so it has to come first.
  static void SetUpTestSuite() {
    DataFolder data;
    data.folder = TTSERVICE_DATA_DIR;
    data.tradeDate = "20240927";
    const TTError loaded = loadDataFolder(data);
    ASSERT_TRUE(loaded.isSuccess()) << loaded.errorMsg();
  }

  void SetUp() override {
    calendar = CSingletonT<SCalcOverdue>::instance()->tradeCalendar();
    // The expectations below count on a provisional year that ends on this day; with other data
    // each test stops here instead of failing case by case.
    ASSERT_EQ(calendar->provisionalSpan()->last, day(20271231));
    // Each test gets a Lua state of its own, closed in TearDown, so globals and stack values do
    // not pass from one test to the next.
    L = luaL_newstate();
    luaL_openlibs(L);
    // Has to come before the chunk below, whose require 'ttservice' looks the module up. That
    // chunk's show() counts its values with select('#', ...), since the length operator is not
    // reliable for a list holding nils, and a nil answer must still show as "nil".
    preloadRulesModule(L);
    // show(...): the values through tostring, tables as their items joined by
    // commas, all joined by tabs.
    ASSERT_EQ(luaL_dostring(L,
                            "tt = require 'ttservice' "
                            "function show(...) local n, r = select('#', ...), {...} "
                            "for i = 1, n do local v = r[i] "
                            "r[i] = type(v) == 'table' and table.concat(v, ',') or tostring(v) end "
                            "return table.concat(r, '\\t', 1, n) end"),
              0)
        << lua_tostring(L, -1);
  }
  void TearDown() override { lua_close(L); }

  // show(tt.CALL) as text, or "error: MESSAGE".
  std::string run(const std::string& call) {
    // Whatever the call returns goes through show() and comes back as one string, so several
    // results read as one text: a date and its standing become "20270211\tprovisional".
    const std::string chunk = "return show(tt." + call + ")";
    // On success and on failure alike a string lies on top of the stack. It is copied into the
    // std::string before lua_settop clears the stack, because the pointer from lua_tostring holds
    // only while Lua keeps the value.
    std::string answer =
        luaL_dostring(L, chunk.c_str()) == 0 ? lua_tostring(L, -1) : std::string("error: ") + lua_tostring(L, -1);
    lua_settop(L, 0);
    return answer;
  }

  // As run, with an answer outside the calendar checked for its message and
  // shortened to "nil".
  std::string answer(const std::string& call) {
    const std::string text = run(call);
    // Only nil followed by a second value is shortened. A raised error or a real answer passes
    // through whole, so it shows up in the comparison of the calling test.
    if (text.substr(0, 4) != "nil\t") return text;
    // The searched text starts after the subject of the message, because the subject differs from
    // call to call; AnswersOutsideTheCalendarNameWhatLiesOutside compares the messages in full.
    EXPECT_NE(text.find(std::string(" lies outside the trade calendar ") + kSpans), std::string::npos) << call;
    return "nil";
  }

  boost::shared_ptr<const TradeCalendar> calendar;
  lua_State* L = nullptr;
};

TEST_F(LuaCalendarTest, SingleDatesAnswerAsTheCxxCalendar) {
  // Each step pairs a Lua function with the C++ method it must agree with. The calendar spans
  // fewer than 14000 days, so 20000 steps leave it from any date. INT_MAX and INT_MIN are the ends
  // of what n can be; INT_MIN has no positive counterpart in an int, so it would bring out a
  // careless negation.
  const struct {
    const char* name;
    std::vector<int> ns;
    std::function<TradeDateAnswer(const TradeCalendar&, CalendarDay, int)> cxx;
  } steps[] = {
      {"nextTradeDate",
       {1, 2, 10, 300, 20000},
       [](const TradeCalendar& c, CalendarDay d, int n) { return c.nextTradeDate(d, n); }},
      {"previousTradeDate",
       {1, 2, 10, 300, 20000},
       [](const TradeCalendar& c, CalendarDay d, int n) { return c.previousTradeDate(d, n); }},
      {"advanceTradeDate",
       {0, 1, -1, 5, -5, 300, -300, INT_MAX, INT_MIN},
       [](const TradeCalendar& c, CalendarDay d, int n) { return c.advance(d, n); }},
  };
  // Counts on through the whole sweep, so the three date forms take turns over the calls instead
  // of tripling their number. Only isTradeDate is asked in all the forms for each date.
  int form = 0;
  for (const int date : sweepDates()) {
    const TradeFlagAnswer flag = calendar->isTradeDate(day(date));
    for (int f = 0; f < 3; ++f) {
      EXPECT_EQ(answer("isTradeDate(" + written(date, f) + ")"), expected(flag.value ? "true" : "false", flag.standing))
          << date;
    }
    for (const auto& s : steps) {
      for (const int n : s.ns) {
        // The expected value comes from the C++ calendar itself, so this sweep checks that the two
        // agree, not that the dates are right; YearsMonthsAndTodayAsScriptsWriteThem pins actual
        // dates.
        const TradeDateAnswer cxx = s.cxx(*calendar, day(date), n);
        EXPECT_EQ(answer(std::string(s.name) + "(" + written(date, form++ % 3) + ", " + std::to_string(n) + ")"),
                  expected(dateText(cxx), cxx.standing))
            << s.name << " " << date << " " << n;
      }
    }
    for (const TradeCalendar::Roll roll : {TradeCalendar::Roll::kForward, TradeCalendar::Roll::kBackward}) {
      const TradeDateAnswer cxx = calendar->roll(day(date), roll);
      const std::string direction = roll == TradeCalendar::Roll::kForward ? "'next'" : "'previous'";
      EXPECT_EQ(answer("rollTradeDate(" + written(date, form++ % 3) + ", " + direction + ")"),
                expected(dateText(cxx), cxx.standing))
          << "rollTradeDate " << date << " " << direction;
    }
    // Here n is left out on both sides, which checks that the defaults agree as well.
    const TradeDateAnswer next = calendar->nextTradeDate(day(date));
    const TradeDateAnswer previous = calendar->previousTradeDate(day(date));
    EXPECT_EQ(answer("nextTradeDate(" + written(date, 0) + ")"), expected(dateText(next), next.standing));
    EXPECT_EQ(answer("previousTradeDate(" + written(date, 1) + ")"), expected(dateText(previous), previous.standing));
  }
}

TEST_F(LuaCalendarTest, RangesAnswerAsTheCxxCalendar) {
  // Each day is paired with each, itself included, so the 196 ranges also hold reversed ones,
  // single days and ranges that begin or end outside the calendar.
  const int ends[] = {19891231, 19901218, 19901219, 19910102, 20240208, 20240219, 20241001,
                      20261231, 20270101, 20270205, 20270215, 20271008, 20271231, 20280103};
  int form = 0;
  for (const int from : ends) {
    for (const int to : ends) {
      // The two ends are written in different forms within one call: with form at 2, from is a
      // number and to is a 'YYYYMMDD' text.
      const std::string args = "(" + written(from, form % 3) + ", " + written(to, (form + 1) % 3) + ")";
      ++form;
      // The C++ lists carry no standing of their own, so the one of the count over the same range
      // is used for the two lists below too. It also tells an empty list inside the calendar,
      // shown as an empty text, from a range outside it, shown as "nil".
      const TradeCountAnswer count = calendar->count(day(from), day(to));
      EXPECT_EQ(answer("countTradeDates" + args), expected(std::to_string(count.count), count.standing)) << args;
      EXPECT_EQ(answer("tradeDates" + args), expected(joined(calendar->tradeDates(day(from), day(to))), count.standing))
          << args;
      EXPECT_EQ(answer("holidays" + args), expected(joined(calendar->holidays(day(from), day(to))), count.standing))
          << args;
    }
  }
}

TEST_F(LuaCalendarTest, CalendarRangeGivesTheKnownSpanAndBothSpans) {
  // Written out instead of going through run(), because the fields of the third result have to be
  // picked by name. Each span is a list of its first and last day, which show() joins with a
  // comma.
  ASSERT_EQ(luaL_dostring(L,
                          "local first, last, spans = tt.calendarRange() "
                          "return show(first, last, spans.official, spans.provisional)"),
            0)
      << lua_tostring(L, -1);
  // The first two values reach over both spans: the first day of the official one and the last day
  // of the provisional one.
  EXPECT_STREQ(lua_tostring(L, -1), "19901219\t20271231\t19901219,20261231\t20270101,20271231");
}

// The message of an answer outside the calendar names the date, or the step
// that leaves it.
TEST_F(LuaCalendarTest, AnswersOutsideTheCalendarNameWhatLiesOutside) {
  // When a date given lies outside, the message names that date, and the from date if both ends
  // do. When the date is inside but the step leaves the calendar, it names the whole call, with
  // the n of 1 filled in where the script gave none. Dates appear as YYYYMMDD even if the script
  // wrote dashes.
  const std::pair<const char*, const char*> cases[] = {
      {"isTradeDate('19900101')", "date 19900101"},
      {"isTradeDate(20280103)", "date 20280103"},
      {"nextTradeDate('20271231')", "nextTradeDate(20271231, 1)"},
      {"previousTradeDate('1990-12-19')", "previousTradeDate(19901219, 1)"},
      {"advanceTradeDate('20271230', 2)", "advanceTradeDate(20271230, 2)"},
      {"advanceTradeDate('19890101', 0)", "date 19890101"},
      {"countTradeDates('20240101', '2030-01-01')", "date 20300101"},
      {"tradeDates(19890101, 20300101)", "date 19890101"},
      {"holidays('20240101', 20300101)", "date 20300101"},
      {"rollTradeDate('20280101')", "date 20280101"},
      {"rollTradeDate(20280101, 'previous')", "date 20280101"},
      {"rollTradeDate('1990-12-18', 'next')", "date 19901218"},
  };
  for (const auto& [call, subject] : cases) {
    EXPECT_EQ(run(call), std::string("nil\t") + subject + " lies outside the trade calendar " + kSpans);
  }
}

TEST_F(LuaCalendarTest, DatesThatAreNoDatesRaiseAnErrorNamingThem) {
  // The second text is the argument as the message quotes it. For numbers that is the form Lua
  // prints: 1e20 becomes "1e+20", and a fraction or a sign stays visible.
  const std::pair<const char*, const char*> cases[] = {
      {"isTradeDate('2024-02-30')", "2024-02-30"},
      {"isTradeDate(20240230)", "20240230"},
      {"isTradeDate('')", ""},
      {"isTradeDate(20240927.5)", "20240927.5"},
      {"isTradeDate(-20240927)", "-20240927"},
      {"isTradeDate(240927)", "240927"},
      {"isTradeDate('2024/09/27')", "2024/09/27"},
      {"nextTradeDate(' 20240927')", " 20240927"},
      {"advanceTradeDate('2024-9-27', 1)", "2024-9-27"},
      {"countTradeDates('20240101', '2024-13-01')", "2024-13-01"},
      {"tradeDates('20241301', '20241231')", "20241301"},
      {"holidays('20240101', 1e20)", "1e+20"},
  };
  for (const auto& [call, text] : cases) {
    std::string message;
    // The C++ parser has to refuse the same text, and its message becomes the expected one, so the
    // wording is not repeated here and both sides must give the same reason.
    ASSERT_FALSE(parseDateText(text, &message)) << text;
    // Takes the characters before the bracket: "isTradeDate('')" gives "isTradeDate".
    const std::string name(call, std::string(call).find('('));
    const std::string raised = run(call);  // "error: WHERE: NAME: MESSAGE"
    // Only the end of the error is compared, because Lua puts the position in the chunk before it.
    const std::string tail = ": " + name + ": " + message;
    // Without this check a shorter text would make the subtraction below wrap round, and substr
    // would throw instead of reporting a failure.
    ASSERT_GE(raised.size(), tail.size()) << call;
    EXPECT_EQ(raised.substr(0, 7), "error: ") << raised;
    EXPECT_EQ(raised.substr(raised.size() - tail.size()), tail) << call;
  }
}

// A repo's count as the calculator gives it, with "provisional" second when
// it rests on provisional days, as the calendar's answers have it; past the
// calendar the count alone (the calculator counts Monday to Friday there).
TEST_F(LuaCalendarTest, OccupationDaysSayWhenTheyRestOnProvisionalDays) {
  SCalcOverdue* calculator = CSingletonT<SCalcOverdue>::instance();
  const int dates[] = {20240927, 20240928, 20261224, 20261231, 20270929, 20271230, 20271231, 20280103};
  for (const std::string code : {"204001", "204007", "600000"}) {
    for (const int date : dates) {
      // The standing comes from this call and the count from getCapOccupationDaysBycode, the
      // calculator's text interface, which gives a bare number.
      const TradeCountAnswer cxx = calculator->capOccupationDays("SH", code, day(date));
      const std::string count =
          std::to_string(calculator->getCapOccupationDaysBycode("SH", code, formatDate(day(date))));
      // Unlike expected(), a date past the calendar does not turn into "nil" here: a standing
      // other than provisional leaves the count alone.
      const std::string want = cxx.standing == DayStanding::kProvisional ? count + "\tprovisional" : count;
      for (int form = 0; form < 3; ++form) {
        EXPECT_EQ(run("getCapOccupationDaysBycode('SH', '" + code + "', " + written(date, form) + ")"), want)
            << code << " " << written(date, form);
      }
    }
  }
  // The days of 20270929's repo run over the National Day closure to 6 October.
  EXPECT_EQ(run("getCapOccupationDaysBycode('SH', '204001', 20270929)"), "6\tprovisional");
  // This closure lies in the official span, so nothing follows the count. The trade dates on
  // either side of it, 30 September and 8 October 2024, are 8 days apart.
  EXPECT_EQ(run("getCapOccupationDaysBycode('SH', '204001', 20240927)"), "8");
}

TEST_F(LuaCalendarTest, WrongArgumentsRaiseAnErrorNamingFunctionAndArgument) {
  // The texts are looked for anywhere in the error, and some stop before its end. 2^31 is one more
  // than an int holds and is refused as no integer, while 0 and -1 are integers below the least n
  // and get the longer wording. The text '2' is not converted to a number. 'today' cannot stand
  // alone as a range, though a year or a month can.
  const std::pair<const char*, const char*> cases[] = {
      {"isTradeDate()",
       "isTradeDate: argument #1 (d) must be a date (YYYYMMDD or YYYY-MM-DD, or a number YYYYMMDD), "
       "got no value"},
      {"isTradeDate({})",
       "isTradeDate: argument #1 (d) must be a date (YYYYMMDD or YYYY-MM-DD, or a number "
       "YYYYMMDD), got table"},
      {"tradeDates('20240101')", "tradeDates: argument #2 (to) must be a date"},
      {"nextTradeDate('20240101', 0)", "nextTradeDate: argument #2 (n) must be an integer of at least 1, got number"},
      {"previousTradeDate('20240101', -1)",
       "previousTradeDate: argument #2 (n) must be an integer of at least 1, got number"},
      {"nextTradeDate('20240101', 1.5)", "nextTradeDate: argument #2 (n) must be an integer, got number"},
      {"nextTradeDate('20240101', '2')", "nextTradeDate: argument #2 (n) must be an integer, got string"},
      {"advanceTradeDate('20240101')", "advanceTradeDate: argument #2 (n) must be an integer, got no value"},
      {"advanceTradeDate('20240101', 2^31)", "advanceTradeDate: argument #2 (n) must be an integer, got number"},
      {"rollTradeDate('20240101', 'back')",
       "rollTradeDate: argument #2 (direction) must be \"next\" or \"previous\", got string"},
      {"rollTradeDate('20240101', -1)", "rollTradeDate: argument #2 (direction) must be a string, got number"},
      {"countTradeDates('20240101')",
       "countTradeDates: argument #2 (to) must be a date, got no value (a year 2027 or a month 202702 stands alone"},
      {"holidays('today')", "holidays: argument #2 (to) must be a date, got no value"},
  };
  for (const auto& [call, message] : cases) {
    const std::string text = run(call);
    EXPECT_NE(text.find(message), std::string::npos) << call << "\n  gave: " << text;
  }
}

// closures(from, to): the holidays of the range, each with its closure's reason and notice.
TEST_F(LuaCalendarTest, ClosuresGiveTheReasonOfEachHoliday) {
  // The reason is cut to 24 characters, just enough to tell "Spring Festival (its eve" from
  // "Spring Festival: made up" without fixing the rest of its wording. The test on the notice goes
  // through tostring because Lua cannot join a boolean to a text.
  const char* const chunk =
      "local list, provisional = tt.closures(20270201, '2027-02-28') "
      "local rows = {} "
      "for i, c in ipairs(list) do rows[i] = c.date .. ' ' .. c.standing .. ' ' .. c.reason:sub(1, 24) .. ' ' .. "
      "tostring(#c.notice > 0) end "
      "return show(rows, provisional)";
  // show() joins the rows with commas and sets the second result, the standing of the whole range,
  // after a tab; hence the single tab at the end of the expected text.
  ASSERT_EQ(luaL_dostring(L, chunk), 0) << lua_tostring(L, -1);
  EXPECT_STREQ(lua_tostring(L, -1),
               "20270205 provisional Spring Festival (its eve true,"
               "20270208 provisional Spring Festival (its eve true,"
               "20270209 provisional Spring Festival: made up true,"
               "20270210 provisional Spring Festival: made up true\tprovisional");
  lua_settop(L, 0);
  ASSERT_EQ(luaL_dostring(L, "local c = tt.closures('20240209', 20240209) return show(#c, c[1].reason, c[1].notice)"),
            0)
      << lua_tostring(L, -1);
  // Copied now because the run() calls below clear the Lua stack.
  const std::string official = lua_tostring(L, -1);
  // rfind from position 0 is a test for a prefix: the count of 1, the full reason, and the
  // beginning of the notice after a tab.
  EXPECT_EQ(official.rfind("1\tSpring Festival and its eve\tState Council General Office notice on the 2024", 0), 0u)
      << official;
  EXPECT_EQ(run("closures(20240301, 20240331)"), "") << "an official range without holidays: one empty table";
  EXPECT_EQ(run("closures('20240101', 20300101)"),
            std::string("nil\tdate 20300101 lies outside the trade calendar ") + kSpans);
  EXPECT_NE(run("closures('20240101', '2024-13-01')").find("closures: not a real date"), std::string::npos);
  EXPECT_NE(run("closures('20240101')").find("closures: argument #2 (to) must be a date"), std::string::npos);
  // A month alone is its whole span, as holidays takes it.
  ASSERT_EQ(luaL_dostring(L, "return #tt.closures(202702), #tt.closures('2027-05')"), 0) << lua_tostring(L, -1);
  // The results lie in the order they were returned, so -2 is February with the four holidays
  // listed above and -1 is May, whose two days the holidays case for '2027-05' names.
  EXPECT_EQ(lua_tointeger(L, -2), 4);
  EXPECT_EQ(lua_tointeger(L, -1), 2);
  lua_settop(L, 0);
}

// Years and months stand for their days where a range is read, as texts and
// as numbers; today is the library clock's (the tool's --now).
TEST_F(LuaCalendarTest, YearsMonthsAndTodayAsScriptsWriteThem) {
  // The chosen day is itself a holiday, so 'today' has to roll: advancing by 0 and rolling forward
  // both reach 20270211, and rolling backward reaches 20270204.
  utils::setFixedTime(static_cast<double>(localNoon(20270205)));
  // A year or a month stands for its first day as from and its last day as to. The counts fit
  // together: February 2027 has 16 trade dates, and with the 23 of March the two months give 39.
  // One provisional day in the range is enough to mark the answer, as for 2026 to 2027. A nil
  // direction counts as left out and rolls forward.
  const std::pair<const char*, const char*> cases[] = {
      {"countTradeDates(2027)", "248\tprovisional"},
      {"countTradeDates('2027')", "248\tprovisional"},
      {"countTradeDates(202702)", "16\tprovisional"},
      {"countTradeDates('2027-02', '202703')", "39\tprovisional"},
      {"countTradeDates(2026, 2027)", "490\tprovisional"},
      {"countTradeDates(2024)", "242"},
      {"holidays('2027-05')", "20270503,20270504\tprovisional"},
      {"holidays(202702, 'today')", "20270205\tprovisional"},
      {"tradeDates('202410', '2024-10-09')", "20241008,20241009"},
      {"tradeDates('today', 20270212)", "20270211,20270212\tprovisional"},
      {"isTradeDate('today')", "false\tprovisional"},
      {"nextTradeDate('today')", "20270211\tprovisional"},
      {"advanceTradeDate('today', 0)", "20270211\tprovisional"},
      {"rollTradeDate('today')", "20270211\tprovisional"},
      {"rollTradeDate('today', 'previous')", "20270204\tprovisional"},
      {"rollTradeDate(20241007, 'previous')", "20240930"},
      {"rollTradeDate('2024-10-07', nil)", "20241008"},
  };
  for (const auto& [call, shown] : cases) EXPECT_EQ(run(call), shown) << call;
  // The fixed time belongs to the process, so it must be lifted again for later tests. The checks
  // above are EXPECT, which do not leave the function, so this line is reached even when one
  // fails.
  utils::setFixedTime(std::nullopt);
}

TEST_F(LuaCalendarTest, ShorthandsThatNameNoDaysRaiseTheirMessage) {
  // The number of digits decides the reading: four are a year, six a month, and five are neither
  // and are refused as no date. The functions that take a single day accept no year or month, and
  // 'today' must be in lower case.
  const std::pair<const char*, const char*> cases[] = {
      {"countTradeDates(20271, 2027)", "countTradeDates: not a date: '20271' (expected YYYYMMDD or YYYY-MM-DD)"},
      {"countTradeDates('2027-13')", "countTradeDates: not a real month of 1400-01 to 9999-12: '2027-13'"},
      {"tradeDates(202713, 2027)", "tradeDates: not a real month of 1400-01 to 9999-12: '202713'"},
      {"holidays(99999)", "holidays: not a date: '99999' (expected YYYYMMDD or YYYY-MM-DD)"},
      {"holidays(1399)", "holidays: not a year of 1400 to 9999: '1399'"},
      {"holidays(2027, 'tody')", "holidays: not a date: 'tody' (expected YYYYMMDD or YYYY-MM-DD)"},
      {"isTradeDate('Today')", "isTradeDate: not a date: 'Today'"},
      {"isTradeDate(2027)", "isTradeDate: not a date: '2027'"},
      {"rollTradeDate('202702')", "rollTradeDate: not a date: '202702'"},
  };
  for (const auto& [call, message] : cases) {
    const std::string raised = run(call);
    EXPECT_NE(raised.find(message), std::string::npos) << call << "\n  gave: " << raised;
    // The message has to arrive as a raised error, not as the second value after nil, which is
    // kept for real dates outside the calendar.
    EXPECT_EQ(raised.rfind("error: ", 0), 0u) << raised;
  }
}

}  // namespace
}  // namespace ttservice
