// What an answer rests on: warnings once per kind, --strict, and the members
// of JSON answers that name the data files, the detail row and the calendar.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace {

using nlohmann::json;

int count(const std::string& text, const std::string& word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Each case answers as without the warning, warns once, and fails under --strict.
TEST_F(ToolTest, AnswersThatRestOnUncoveredDataWarn) {
  struct Case {
    std::vector<std::string> args;
    const char* answer;
    const char* warning;
  };
  const Case cases[] = {
      {{"overdue", "SH", "204001", "20240928"}, "8\n", "date 20240928 is not a trade date of the loaded calendar"},
      // After the loaded dates Monday to Friday count as trade dates (Thursday and Friday).
      {{"overdue", "SH", "204001", "20241010"}, "3\n", "date 20241010 lies outside the loaded trade calendar"},
      {{"overdue", "SH", "204001", "20241011"}, "1\n", "date 20241011 lies outside the loaded trade calendar"},
      {{"overdue", "SH", "204001", "20240101"}, "1\n", "date 20240101 lies outside the loaded trade calendar"},
      {{"units", "sh", "600000"},
       nullptr,
       "market code 'sh' belongs to no market family of the rules (did you mean SH?)"},
      {{"units", "XX", "600000"}, nullptr, "market code 'XX' belongs to no market family of the rules;"},
      {{"is", "1156", "SH", "600000"}, "false\n", "stock type 1156 is not defined"},
      {{"is", "1001", "sh", "600000"}, "false\n", "(did you mean SH?)"},
      // Codes not of their market's form: answered as given.
      {{"is", "1001", "SH", "6000000"}, "true\n", "code '6000000' is not of the form of SH codes, six digits"},
      {{"is", "1001", "SH", "600000abc"}, "true\n", "code '600000abc' is not of the form of SH codes"},
      {{"units", "SZ", "1"}, nullptr, "code '1' is not of the form of SZ codes, six digits (did you mean 000001?)"},
      {{"classify", "SH", "60"}, nullptr, "(did you mean 000060?)"},
      {{"overdue", "SHFE", "", "20240927"}, "0\n", "an empty code names no instrument of market SHFE"},
  };
  for (const Case& c : cases) {
    const ToolResult result = run(c.args);
    EXPECT_EQ(result.status, 0) << c.args[0] << ": " << result.err;
    if (c.answer != nullptr) {
      EXPECT_EQ(result.out, c.answer) << c.args[0];
    }
    EXPECT_NE(result.err.find("ttbase: warning: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.warning), std::string::npos) << result.err;

    std::vector<std::string> strict = c.args;
    strict.insert(strict.begin(), "--strict");
    const ToolResult failed = run(strict);
    EXPECT_EQ(failed.status, 1) << c.args[0];
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err.find(c.warning), std::string::npos) << failed.err;
    EXPECT_EQ(failed.err.find("warning"), std::string::npos) << failed.err;
  }
}

TEST_F(ToolTest, AnswersOnTheCoveredDataAreSilent) {
  EXPECT_EQ(output({"overdue", "SH", "204001", "20240927"}), "8\n");
  // Codes of other markets have no form the tool is sure of; a code the
  // details hold is the data's own.
  EXPECT_EQ(output({"--strict", "is", "1701", "HGT", "00981"}), "true\n");
  EXPECT_EQ(output({"--strict", "is", "2006", "SHFE", "cu2403"}), "true\n");
  EXPECT_EQ(output({"--strict", "--details", files.write("x.csv", "market,code,name\nSZ,000X01,ST X\n"), "is", "1001",
                    "SZ", "000X01"}),
            "true\n");
  EXPECT_EQ(output({"overdue", "SH", "600000", "20240928"}), "0\n");  // no repo: the date is not read
  EXPECT_EQ(output({"--strict", "is", "1011", "SH", "600001"}), "true\n");
}

// A date warning is printed once per kind; a market or a code once for each
// distinct one, naming the record where it first shows.
TEST_F(ToolTest, EachDistinctWarningIsPrintedOnce) {
  const std::string input =
      "market,code,date\n"
      "sh,204001,20240927\n"
      "SH,204001,20240928\n"
      "SH,204001,20240929\n"
      "sz,131810,20240929\n"
      "sh,204001,20240927\n"
      "SH,,20240927\n"
      "SH,60A000,20240927\n"
      "SZ,1,20240927\n"
      "SZ,2594,20240927\n"
      "SZ,1,20240927\n";
  const ToolResult result = run({"overdue", "--input", "-", "--format", "csv"}, input);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(count(result.err, "is not a trade date"), 1) << result.err;
  EXPECT_EQ(count(result.err, "belongs to no market family"), 2) << result.err;
  for (const char* warning : {"(standard input):2: market code 'sh'", "(standard input):5: market code 'sz'",
                              "(standard input):7: an empty code names no instrument of market SH",
                              "(standard input):8: code '60A000' is not of the form of SH codes",
                              "(standard input):9: code '1' is not of the form of SZ codes, six digits (did you mean "
                              "000001?)",
                              "(standard input):10: code '2594' is not of the form of SZ codes, six digits (did you "
                              "mean 002594?)"}) {
    EXPECT_EQ(count(result.err, warning), 1) << warning << "\n" << result.err;
  }
  EXPECT_EQ(count(result.err, "code '1'"), 1) << result.err;
  EXPECT_EQ(count(result.out, "\n"), 11) << result.out;

  // Under --strict each such record is an error line and the others are answered.
  const ToolResult strict = run({"--strict", "overdue", "--input", "-", "--format", "jsonl"}, input);
  EXPECT_EQ(strict.status, 1);
  EXPECT_EQ(count(strict.out, "\"error\""), 10) << strict.out;  // every record has one fault or more
}

// Past the first few distinct markets of a run the rest are counted.
TEST_F(ToolTest, ManyDistinctWarningsEndInACount) {
  std::string input = "market,code\n";
  for (int i = 0; i < 17; ++i) input += "M" + std::to_string(i) + ",600000\n";
  const ToolResult result = run({"units", "--input", "-", "--format", "csv"}, input);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(count(result.err, "belongs to no market family"), 5) << result.err;
  EXPECT_NE(result.err.find("ttbase: warning: and 12 more market codes that belong to no market family of the "
                            "rules\n"),
            std::string::npos)
      << result.err;
}

TEST_F(ToolTest, JsonAnswersSayWhatTheyRestOn) {
  const json share = json::parse(output({"classify", "SH", "600001", "--json"}));
  EXPECT_EQ(share["detailFound"], true);
  EXPECT_EQ(share["dataFiles"], json({{"registry", files.path("stocktypes.csv")},
                                      {"details", files.path("instruments.csv")},
                                      {"calendar", files.path("calendar.txt")}}));
  EXPECT_EQ(share["stockTypeLabels"]["1011"], "ST share");

  const json unknown = json::parse(output({"is", "1001", "SH", "600999", "--json"}));
  EXPECT_EQ(unknown["detailFound"], false);
  EXPECT_EQ(unknown["answer"], true);

  const json weekend = json::parse(run({"overdue", "SH", "204001", "20240928", "--json"}).out);
  EXPECT_EQ(weekend["dateInCalendar"], true);
  EXPECT_EQ(weekend["isTradeDate"], false);
  const json after = json::parse(run({"overdue", "SH", "204001", "20241010", "--json"}).out);
  EXPECT_EQ(after["dateInCalendar"], false);

  // Commands that read no data say that none was loaded.
  EXPECT_EQ(json::parse(output({"opname", "30", "--json"}))["dataFiles"], json::object());
  EXPECT_EQ(json::parse(output({"terminal", "--json"}))["dataFiles"], json::object());
}

}  // namespace

namespace {

// On the bundled calendar: an answer that rests on a provisional day, or
// whose count runs past the known days, says so (once), --strict fails on it,
// and the JSON answer carries the weakest standing of the days counted.
// 2027 by the holiday rules: a 1-day repo done on Wednesday 29 September
// expires on the 30th, settles then and returns on Wednesday 6 October, past
// National Day (1 October) and its make-up days (4 and 5 October).
TEST(CountedDaysTest, RepoDaysOf2027SkipTheMakeUpDays) {
  const ToolResult answer = runTool({"overdue", "SH", "204001", "20270929"});
  ASSERT_EQ(answer.status, 0) << answer.err;
  EXPECT_EQ(answer.out, "6\n");
  EXPECT_NE(answer.err.find("rests on provisional trade dates"), std::string::npos) << answer.err;
}

TEST(CountedDaysTest, AnswersSayWhenTheyRestOnProvisionalOrOutsideDays) {
  const struct {
    const char* date;
    const char* standing;
    const char* warning;  // empty for none
  } cases[] = {
      {"20240927", "official", ""},
      {"20261231", "provisional", "rests on provisional trade dates"},  // counted over 1 January 2027
      {"20270105", "provisional", "rests on provisional trade dates"},
      {"20271231", "outside", "runs past the loaded trade calendar"},  // counted into 2028
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const ToolResult answer = runTool({"overdue", "SH", "204001", c.date, "--json"});
    ASSERT_EQ(answer.status, 0) << answer.err;
    EXPECT_EQ(nlohmann::json::parse(answer.out)["dayStanding"], c.standing);
    const ToolResult strict = runTool({"--strict", "overdue", "SH", "204001", c.date});
    if (*c.warning == '\0') {
      EXPECT_EQ(answer.err, "");
      EXPECT_EQ(strict.status, 0);
      continue;
    }
    EXPECT_NE(answer.err.find("ttbase: warning: the count for trade date " + std::string(c.date) + " " + c.warning),
              std::string::npos)
        << answer.err;
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.out, "");
  }
}

}  // namespace
