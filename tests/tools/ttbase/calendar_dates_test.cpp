// calendar with dates as people say them: years and months for ranges,
// today for a date (from --now), and the roll either way.

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace {

using nlohmann::json;

// Friday 5 February 2027, the Spring Festival's eve: a closed weekday of the
// provisional year.
const char* const kNow = "20270205";

// The words follow --now 20270205 calendar, so today, or a date left out, means the eve; input
// becomes the tool's standard input, read where the words hold --input and a dash.
ToolResult onTheEve(const std::vector<std::string>& words, const std::string& input = std::string()) {
  std::vector<std::string> args = {"--now", kNow, "calendar"};
  args.insert(args.end(), words.begin(), words.end());
  return runTool(args, input);
}

// status and out must match exactly, while err is only searched for, so the message may stand
// among other text on standard error.
struct DatesCase {
  std::vector<std::string> words;
  int status;
  std::string out;
  const char* err;  // a part of standard error; empty: nothing but the provisional warning or nothing at all
};

std::ostream& operator<<(std::ostream& out, const DatesCase& c) {
  out << "calendar";
  for (const std::string& word : c.words) out << ' ' << word;
  return out;
}

// The lines of `holidays` in February 2027: each date with its closure's reason.
const std::string kSpringFestival = " Spring Festival (its eve 5 February and new year's days 6 to 8 February)\n";
const std::string kSpringMadeUp = " Spring Festival: made up for 6 and 7 February (a Saturday and a Sunday)\n";
// These are joined when the program starts, and objects of one file are initialized in the order
// they are written: the reasons must stay above these lines, and these above kCases.
const std::string kSpring5 = "20270205" + kSpringFestival;
const std::string kSpring8 = "20270208" + kSpringFestival;
const std::string kSpring9 = "20270209" + kSpringMadeUp;
const std::string kSpring10 = "20270210" + kSpringMadeUp;

// A year or month stands for its first day as FROM and its last day as TO; alone it gives both.
// February 2027 has 20 weekdays, of which 5 and 8 to 10 are closed, hence 16; March's 23 make it
// 39. From the closed eve, next, add 0 and a roll without a direction land on 11 February, while a
// roll of the trade date 4 February stays there. Status 1 goes with a date that cannot be used, 2
// with words that do not fit the command.
const DatesCase kCases[] = {
    {{"count", "2027"}, 0, "248\n", ""},
    {{"count", "202702"}, 0, "16\n", ""},
    {{"count", "2027-02", "2027-03"}, 0, "39\n", ""},
    {{"count", "2026", "2027"}, 0, "490\n", ""},
    {{"count", "2027", "202701"}, 0, "20\n", ""},
    {{"holidays", "202702"}, 0, kSpring5 + kSpring8 + kSpring9 + kSpring10, ""},
    {{"holidays", "2027-05"},
     0,
     "20270503 Labour Day: made up for 1 and 2 May (a Saturday and a Sunday)\n"
     "20270504 Labour Day: made up for 1 and 2 May (a Saturday and a Sunday)\n",
     ""},
    {{"holidays", "2027", "202702"}, 0, "20270101 New Year's Day\n" + kSpring5 + kSpring8 + kSpring9 + kSpring10, ""},
    {{"holidays", "202702", "today"}, 0, kSpring5, ""},
    {{"range", "today", "202702"},
     0,
     "20270211\n20270212\n20270215\n20270216\n20270217\n20270218\n20270219\n"
     "20270222\n20270223\n20270224\n20270225\n20270226\n",
     ""},
    {{"range", "202410", "2024-10-09"}, 0, "20241008\n20241009\n", ""},
    {{"is"}, 0, "false\n", ""},
    {{"is", "today", "20270204"}, 0, "false\ntrue\n", ""},
    {{"next"}, 0, "20270211\n", ""},
    {{"next", "today", "2"}, 0, "20270212\n", ""},
    {{"prev"}, 0, "20270204\n", ""},
    {{"add", "today", "0"}, 0, "20270211\n", ""},
    {{"roll"}, 0, "20270211\n", ""},
    {{"roll", "today", "previous"}, 0, "20270204\n", ""},
    {{"roll", "2027-02-06", "next"}, 0, "20270211\n", ""},
    {{"roll", "20270204", "previous"}, 0, "20270204\n", ""},
    {{"roll", "20241007", "previous"}, 0, "20240930\n", ""},
    // Refusals keep the dates' messages; a lone date is a TO left out.
    {{"count", "20271", "2027"}, 1, "", "date: not a date: '20271' (expected YYYYMMDD or YYYY-MM-DD)"},
    {{"count", "2027-13"}, 1, "", "date: not a real month of 1400-01 to 9999-12: '2027-13'"},
    {{"range", "202713", "2027"}, 1, "", "date: not a real month of 1400-01 to 9999-12: '202713'"},
    {{"range", "99999"}, 1, "", "date: not a date: '99999' (expected YYYYMMDD or YYYY-MM-DD)"},
    {{"holidays", "1399"}, 1, "", "date: not a year of 1400 to 9999: '1399'"},
    {{"holidays", "2027", "tody"}, 1, "", "date: not a date: 'tody' (expected YYYYMMDD or YYYY-MM-DD)"},
    {{"is", "Today"}, 1, "", "date: not a date: 'Today'"},
    {{"next", "2027"}, 1, "", "date: not a date: '2027'"},
    {{"roll", "202702", "previous"}, 1, "", "date: not a date: '202702'"},
    {{"count", "20270205"}, 2, "", "calendar count 20270205: one date is no range: give FROM and TO, or a year"},
    {{"roll", "today", "back"}, 2, "", "the direction 'back' is neither next nor previous"},
    {{"roll", "19900101", "previous"}, 1, "", "no such trade date: before 1990-12-19"},
    {{"month", "2027-13"}, 1, "", "month: not a month YYYYMM or YYYY-MM of the years 1400 to 9999: '2027-13'"},
};

TEST(CalendarDates, YearsMonthsTodayAndRolls) {
  for (const DatesCase& c : kCases) {
    const ToolResult result = onTheEve(c.words);
    EXPECT_EQ(result.status, c.status) << c << ": " << result.err;
    EXPECT_EQ(result.out, c.out) << c;
    if (*c.err != '\0') {
      EXPECT_NE(result.err.find(c.err), std::string::npos) << c << ": " << result.err;
    } else {
      // The year of the first date decides, since the rows starting in 2024 ask about official
      // days alone. A row such as next has no words[1], hence the size check, and means today, in
      // 2027. A new row over another official year needs this test widened.
      const bool official = c.words.size() > 1 && c.words[1].rfind("2024", 0) == 0;
      // Comparing two truth values catches a warning missing for 2027 as well as one too many for
      // 2024.
      EXPECT_EQ(result.err.find("provisional trade dates") != std::string::npos, !official) << c << ": " << result.err;
    }
  }
}

TEST(CalendarDates, TodayIsTheClocksWithoutNow) {
  EXPECT_EQ(json::parse(runTool({"--now", "20241007", "calendar", "is", "today", "--json"}).out)["date"], "20241007");
  // Without --now the day is not known beforehand, so the roll's date is held against the today
  // that calendar info reports.
  const ToolResult rolled = runTool({"calendar", "roll", "today", "--json"});
  // json::parse throws on text that is not JSON, so a failed run must end the test here, with its
  // message.
  ASSERT_EQ(rolled.status, 0) << rolled.err;
  const ToolResult info = runTool({"calendar", "info", "--json"});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(json::parse(rolled.out)["date"], json::parse(info.out)["today"]);
}

TEST(CalendarDates, JsonAndRecordsNameTheDaysAsked) {
  const json range = json::parse(onTheEve({"range", "2027", "--json"}).out);
  EXPECT_EQ(range["from"], "20270101");
  EXPECT_EQ(range["to"], "20271231");
  EXPECT_EQ(range["tradeDates"].size(), 248u);
  const json rolled = json::parse(onTheEve({"roll", "today", "previous", "--json"}).out);
  EXPECT_EQ(rolled["date"], "20270205");
  EXPECT_EQ(rolled["direction"], "previous");
  EXPECT_EQ(rolled["tradeDate"], "20270204");
  EXPECT_EQ(rolled["dayStanding"], "provisional");
  EXPECT_EQ(json::parse(onTheEve({"month", "2027-02", "--json"}).out)["month"], "202702");

  const ToolResult roll = onTheEve({"roll", "--input", "-", "--format", "csv"},
                                   "date,direction\n20270206,previous\n20270206,\ntoday,sideways\n");
  EXPECT_EQ(roll.status, 1);
  EXPECT_EQ(roll.out,
            "date,direction,tradeDate,dayStanding,error\n"
            "20270206,previous,20270204,provisional,\n"
            "20270206,next,20270211,provisional,\n"
            "today,sideways,,,(standard input):4: calendar roll: the direction 'sideways' is neither next nor "
            "previous\n");
  // The direction on the command line serves records that have no such column; today comes out as
  // its date, since the row succeeds.
  EXPECT_EQ(onTheEve({"roll", "--input", "-", "previous", "--format", "tsv"}, "date\ntoday\n").out,
            "date\tdirection\ttradeDate\tdayStanding\terror\n20270205\tprevious\t20270204\tprovisional\t\n");
  // An empty to after a year ends the range with that year, so the count is the 248 of calendar
  // count 2027.
  EXPECT_EQ(onTheEve({"count", "--input", "-", "--format", "csv"}, "from,to\n2027,\n202702,2027-03\n").out,
            "from,to,count,dayStanding,error\n20270101,20271231,248,provisional,\n"
            "20270201,20270331,39,provisional,\n");
}

}  // namespace
