// ttbase phase, hours and calendar --market over the bundled data: the shared
// table of cases (tests/data/venue_cases.csv), the schedule, the times read.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../support/venue_cases.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::json;

// Puts --data with the bundled directory in front of the command, so these tests read the shipped
// venues and calendars instead of a fixture's sample files. The arguments come in by value, so the
// insertion leaves the caller's list as it was.
ToolResult runOnBundledData(std::vector<std::string> args, const std::string& input = std::string()) {
  args.insert(args.begin(), {"--data", TTBASE_DATA_DIR});
  return runTool(args, input);
}

// The tests below read a row by position: 0 market, 1 code, 2 time, 3 phase, 4 start, 5 end, 6
// trade date, 7 standing, 8 a remark that is shown only when a check fails.
std::vector<std::vector<std::string>> caseRows() {
  return ttservice::testing_venues::venueCaseRows(TTSERVICE_VENUE_CASES);
}

// Lets a JSON null compare equal to an empty cell of the table. A value that is neither null nor a
// string makes get throw, which fails the test.
std::string text(const Json& value) { return value.is_null() ? std::string() : value.get<std::string>(); }

TEST(PhaseCommand, AnswersTheSharedTableOfCasesAsTheLibraryDoes) {
  const std::vector<std::vector<std::string>> rows = caseRows();
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(rows.empty());
  std::string input = "market,code,time\n";
  // The cells are joined as they are, with no CSV quoting, so a market, code or time in the table
  // must not hold a comma.
  for (const auto& row : rows) input += row[0] + "," + row[1] + "," + row[2] + "\n";
  const ToolResult result = runOnBundledData({"phase", "--input", "-", "--json"}, input);
  ASSERT_EQ(result.status, 0) << result.err;
  std::stringstream lines(result.out);
  // One run answers the whole batch with one JSON object a line, in input order; the n-th line is
  // therefore checked against the n-th row.
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2] + ": " + row[8]);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const Json answer = Json::parse(line);
    EXPECT_EQ(text(answer["phase"]), row[3]);
    EXPECT_EQ(text(answer["start"]), row[4]);
    EXPECT_EQ(text(answer["end"]), row[5]);
    EXPECT_EQ(text(answer["tradeDate"]), row[6]);
    EXPECT_EQ(text(answer["standing"]), row[7]);
  }
}

TEST(PhaseCommand, ReadsBeijingTimesAndIsoTimesWithAnOffset) {
  struct Case {
    const char* time;
    const char* read;  // as the answer names it, Beijing time; empty: refused
  };
  // The first five are one moment in different spellings, apart from the five seconds of the
  // second: 20:30 on the 11th at -0500 is 01:30 UTC on the 12th, and eight hours on is 09:30 in
  // Beijing. The last four are refused: hour 24, a 30 February, a blank before the offset, and
  // digits without separators.
  const Case cases[] = {
      {"2024-03-12 09:30", "2024-03-12 09:30:00"},
      {"2024-03-12 09:30:05", "2024-03-12 09:30:05"},
      {"2024-03-12T09:30:00+08:00", "2024-03-12 09:30:00"},
      {"2024-03-12T01:30:00Z", "2024-03-12 09:30:00"},
      {"2024-03-11T20:30:00-0500", "2024-03-12 09:30:00"},
      {"2024-03-12 24:00", ""},
      {"2024-02-30 09:30", ""},
      {"2024-03-12 09:30 +08:00", ""},
      {"20240312 0930", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const ToolResult result = runOnBundledData({"phase", "SH", "600000", c.time, "--json"});
    // A refused time leaves no JSON to parse, so the case ends after the status and the message.
    if (*c.read == '\0') {
      EXPECT_EQ(result.status, 1);
      EXPECT_NE(result.err.find("is neither YYYY-MM-DD HH:MM[:SS]"), std::string::npos) << result.err;
      continue;
    }
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Json::parse(result.out)["time"], c.read);
  }
}

TEST(PhaseCommand, WithoutATimeAsksTheClockThatNowFixes) {
  // --now is the machine's local time; at noon the answer names the clock's moment, whatever the zone.
  const ToolResult result = runOnBundledData({"--now", "20240312120000", "phase", "SHFE", "cu2502", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const ToolResult again = runOnBundledData({"--now", "20240312120000", "phase", "SHFE", "cu2502", "--json"});
  EXPECT_EQ(Json::parse(result.out)["time"], Json::parse(again.out)["time"]);
  // Only year and month are compared, because noon on the machine may be another day in Beijing:
  // noon at UTC-8 is 04:00 on the 13th there.
  EXPECT_EQ(text(Json::parse(result.out)["time"]).substr(0, 8), "2024-03-");
}

// 18 March 2024 is a Monday, so the night session that belongs to it starts on Friday the 15th at
// 21:00, across the weekend. The last of the seven phases ends at 15:00 on the trade date itself.
TEST(HoursCommand, PrintsATradeDatesPhasesWithTheNightBefore) {
  const ToolResult result = runOnBundledData({"hours", "SHFE", "cu2502", "2024-03-18", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const Json answer = Json::parse(result.out);
  EXPECT_EQ(answer["venue"], "SHFE");
  EXPECT_EQ(answer["standing"], "known");
  ASSERT_EQ(answer["phases"].size(), 7U);
  EXPECT_EQ(answer["phases"][1]["phase"], "night session");
  EXPECT_EQ(answer["phases"][1]["start"], "2024-03-15 21:00:00");
  EXPECT_EQ(answer["phases"][6]["end"], "2024-03-18 15:00:00");

  // A day without trading is an answer, not an error: the status stays 0 and the text names the
  // day, written with dashes though it was given without.
  const ToolResult holiday = runOnBundledData({"hours", "SHFE", "cu2502", "20240212"});
  EXPECT_EQ(holiday.status, 0);
  EXPECT_NE(holiday.out.find("2024-02-12 is not a trade date of SHFE"), std::string::npos) << holiday.out;

  // With --strict, a code whose hours are unknown fails with status 1.
  const ToolResult unknown = runOnBundledData({"--strict", "hours", "SHFE", "xx2502", "2024-03-12"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("the hours of SHFE xx2502 are unknown"), std::string::npos) << unknown.err;
}

TEST(CalendarCommand, AMarketAsksItsVenuesCalendarFromItsFirstDay) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  // GFEX and SHFE get the same question, and the answers differ because each calendar begins on
  // its venue's own first day. For INE the whole of March 2018 counts 5, the weekdays from the
  // 26th to the 30th, and not the month's 22 weekdays.
  const Case cases[] = {
      {{"calendar", "is", "20211115", "--market", "BJ"}, "true\n"},
      {{"calendar", "next", "20200101", "--market", "GFEX"}, "20221222\n"},
      {{"calendar", "next", "20200101", "--market", "SHFE"}, "20200102\n"},
      {{"calendar", "count", "2018-03-01", "2018-03-31", "--market", "INE"}, "5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    const ToolResult result = runOnBundledData(c.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out);
  }
  // A market code that no venue has is refused; the question does not fall back to a general
  // calendar.
  const ToolResult unknown = runOnBundledData({"calendar", "is", "20240312", "--market", "HKFE"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("--market HKFE: no venue of the data has that market code"), std::string::npos);
}

}  // namespace
