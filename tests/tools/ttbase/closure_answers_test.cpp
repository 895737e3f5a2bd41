// Why a day is closed, at the command line: the reasons beside the holidays
// in every format, and calendar is --json of a closed day.

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace {

using nlohmann::json;

// runTool without data options reads the bundled files, unlike run of ToolTest below, which works
// on the sample files.
TEST(ClosureAnswers, HolidaysOfTheBundledCalendarCarryTheirReasons) {
  // 5 and 6 October 2024 are a Saturday and a Sunday inside the National Day closure; only closed
  // weekdays are listed, so the answer goes from the 4th to the 7th.
  ToolResult result = runTool({"calendar", "holidays", "20240901", "20241031"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "20240916 Mid-Autumn Festival\n20240917 Mid-Autumn Festival\n20241001 National Day\n"
            "20241002 National Day\n20241003 National Day\n20241004 National Day\n20241007 National Day\n");

  result = runTool({"calendar", "holidays", "20240201", "20240213", "--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const json answer = json::parse(result.out);
  EXPECT_EQ(answer["holidays"], json({"20240209", "20240212", "20240213"})) << "still a list of dates";
  // reasons runs beside holidays, one entry for each date at the same index, repeated where
  // neighbours share a reason.
  EXPECT_EQ(answer["reasons"],
            json::array({"Spring Festival and its eve", "Spring Festival and its eve", "Spring Festival and its eve"}));
  EXPECT_EQ(answer["dataFiles"]["closures"], TTBASE_DATA_DIR "/closures.csv");
}

TEST(ClosureAnswers, RecordFormatsKeepTheReasonsApart) {
  // The ranges hold one, two and no holidays; the last keeps its row and leaves both fields empty.
  const std::string ranges = "from,to\n20240930,20241001\n20240901,20240917\n20240301,20240331\n";
  const struct {
    const char* format;
    const char* out;
  } cases[] = {
      {"csv",
       "from,to,holidays,reasons,dayStanding,error\n"
       "20240930,20241001,20241001,National Day,official,\n"
       "20240901,20240917,20240916 20240917,Mid-Autumn Festival; Mid-Autumn Festival,official,\n"
       "20240301,20240331,,,official,\n"},
      {"jsonl", nullptr},
  };
  for (const auto& c : cases) {
    const ToolResult result = runTool({"calendar", "holidays", "--input", "-", "--format", c.format}, ranges);
    ASSERT_EQ(result.status, 0) << result.err;
    if (c.out != nullptr) {
      EXPECT_EQ(result.out, c.out) << c.format;
    } else {
      // Each record is an object on its own line, so the first line is cut off; parsing the whole
      // output would fail at the second object.
      const json first = json::parse(result.out.substr(0, result.out.find('\n')));
      EXPECT_EQ(first["reasons"], json({"National Day"})) << result.out;
    }
  }
}

TEST(ClosureAnswers, IsSaysWhyADayIsClosed) {
  const struct {
    const char* date;
    const char* closed;  // null: a trade date, nothing said
    const char* reasonStart;
    const char* first;
    const char* last;
  } cases[] = {
      {"20270209", "holiday", "Spring Festival: made up for 6 and 7 February", "20270209", "20270210"},
      {"2024-02-09", "holiday", "Spring Festival and its eve", "20240209", "20240216"},
      {"20240210", "weekend", nullptr, nullptr, nullptr},  // a Saturday inside the closure: the weekend closes it
      {"20240208", nullptr, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const ToolResult result = runTool({"calendar", "is", c.date, "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const json answer = json::parse(result.out);
    EXPECT_EQ(answer.contains("closed"), c.closed != nullptr) << c.date;
    // answer is const, and operator[] of a const json needs a key that exists, so days without
    // closed, and below those without closure, must leave the loop before the lookups.
    if (c.closed == nullptr) continue;
    EXPECT_EQ(answer["closed"], c.closed) << c.date;
    EXPECT_EQ(answer.contains("closure"), c.reasonStart != nullptr) << c.date;
    if (c.reasonStart == nullptr) continue;
    const json& closure = answer["closure"];
    EXPECT_EQ(closure["reason"].get<std::string>().rfind(c.reasonStart, 0), 0u) << closure;
    EXPECT_FALSE(closure["notice"].get<std::string>().empty());
    // The bounds are those of the days sharing this reason, not of the whole festival: 9 February
    // 2027 gives 9 to 10, though 5 and 8 February are closed too, under another reason.
    EXPECT_EQ(closure["first"], c.first);
    EXPECT_EQ(closure["last"], c.last);
  }
}

// The sample files have a calendar and no closures table: no reason is made up.
TEST_F(ToolTest, AHolidayNoClosureExplainsHasAnEmptyReason) {
  EXPECT_EQ(output({"calendar", "holidays", "20240930", "20241002"}), "20241001\n20241002\n");
  const json answer = json::parse(output({"calendar", "holidays", "20240930", "20241002", "--json"}));
  EXPECT_EQ(answer["reasons"], json({"", ""}));
  EXPECT_FALSE(answer["dataFiles"].contains("closures"));
  const ToolResult records =
      run({"calendar", "holidays", "--input", "-", "--format", "csv"}, "from,to\n20240930,20241002\n");
  // Two empty reasons are still joined by "; ", so the field is a lone separator and has as many
  // entries as there are dates.
  EXPECT_EQ(records.out,
            "from,to,holidays,reasons,dayStanding,error\n20240930,20241002,20241001 20241002,; ,official,\n");
  const json is = json::parse(output({"calendar", "is", "20241001", "--json"}));
  EXPECT_EQ(is["closed"], "holiday");
  // The key is present with null, since the day is a holiday; a weekend's answer lacks the key.
  EXPECT_TRUE(is["closure"].is_null());
}

TEST_F(ToolTest, AClosuresTableThatClosesATradeDateIsRefused) {
  const std::string table =
      files.write("closures.csv", "first,last,standing,reason,notice\n2024-09-30,2024-10-07,official,National Day,n\n");
  const ToolResult result = run({"calendar", "is", "20241001"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(table + ":2: 2024-09-30 is a trade date of the calendar"), std::string::npos) << result.err;
}

}  // namespace
