// Output that streams: answers flushed to a reader waiting on each, a table
// that holds only its first rows, a dead standard output that ends the run,
// the default format for programs and for people.

#include <unistd.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// A program that feeds one record and waits gets its answer before it sends
// the next one or closes the input: from a pipe, each answer is flushed.
TEST_F(ToolTest, APipedInputGetsEachAnswerAtOnce) {
  const struct {
    const char* input;
    const char* format;
    bool header;
  } cases[] = {
      {"/dev/stdin", "csv", true},   {"/dev/stdin", "tsv", true}, {"/dev/stdin", "jsonl", false},
      {"/dev/stdin", "table", true}, {"-", "csv", true},          {"-", "table", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " " + c.format);
    ToolCoprocess tool({"--data", files.dir(), "units", "--input", c.input, "--format", c.format});
    tool.write("market,code\nSH,600000\n");
    // Ten seconds stand for "never": an answer held back waits for the end of input.
    if (c.header) {
      ASSERT_EQ(tool.readLine(10).rfind("market", 0), 0u);
    }
    ASSERT_NE(tool.readLine(10).find("600000"), std::string::npos);
    tool.write("SZ,123001\n");
    ASSERT_NE(tool.readLine(10).find("123001"), std::string::npos);
    EXPECT_EQ(tool.finish(), 0);
  }
}

// The table's widths come from its first rows, capped; later rows are printed
// as they come with those widths, and a longer cell shifts its own line only.
TEST_F(ToolTest, TheTableAlignsFromItsFirstRowsAndThenStreams) {
  const std::string longCode(60, '7');
  const std::string input = files.write(
      "many.csv", "market,code\nSH,600000\nSH," + longCode + "\n" + repeated("SH,600000\n", 1100) + "SH,60000012345\n");
  const ToolResult result = run({"units", "--input", input, "--format", "table"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 1104u);
  const std::string codeColumn = "SH      600000" + std::string(40 - 6 + 2, ' ') + "18 ";
  EXPECT_EQ(rows[1].substr(0, codeColumn.size()), codeColumn) << "the code column capped at 40";
  EXPECT_EQ(rows[2].substr(0, 8 + 60 + 4), "SH      " + longCode + "  18") << "a longer cell is printed whole";
  EXPECT_EQ(rows[1102].substr(0, codeColumn.size()), codeColumn) << "rows after the first 1000 keep the widths";
  const std::string afterWindow = "SH      60000012345" + std::string(40 - 11 + 2, ' ') + "18 ";
  EXPECT_EQ(rows[1103].substr(0, afterWindow.size()), afterWindow);
}

// Once standard output is dead, nothing more is asked: before, every later
// record still reported its error on standard error, and a million records
// ran on for seconds.
TEST_F(ToolTest, ADeadStandardOutputEndsTheRunAtOnce) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const std::string input = files.write("bad.csv", "market,code,date\n" + repeated("SH,204001,20240230\n", 20000));
  const ToolResult result =
      runTool({"--data", files.dir(), "overdue", "--input", input, "--format", "csv"}, "", "/dev/full");
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> messages = lines(result.err);
  ASSERT_FALSE(messages.empty());
  EXPECT_LE(messages.size(), 3u) << result.err.substr(0, 400);
  EXPECT_EQ(messages.back(), "ttbase: cannot write to standard output: No space left on device");
}

// Several dates answer as records of --input do: the good ones are printed,
// each date that cannot be read gets its error line, and the status says so.
TEST_F(ToolTest, SeveralDatesKeepTheGoodAnswersBesideBadOnes) {
  const std::string impossible = "trade date: not a real date of 1400-01-01 to 9999-12-31: '20240230'";
  const std::string malformed = "trade date: not a date: '2024092' (expected YYYYMMDD or YYYY-MM-DD)";
  const ToolResult csv =
      run({"overdue", "SH", "204001", "20240926", "20240230", "20240927", "2024092", "--format", "csv"});
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(csv.out,
            "market,code,date,detailFound,dateInCalendar,isTradeDate,occupationDays,error\n"
            "SH,204001,20240926,true,true,true,3,\n"
            "SH,204001,20240230,,,,," +
                impossible +
                "\n"
                "SH,204001,20240927,true,true,true,8,\n"
                "SH,204001,2024092,,,,," +
                malformed + "\n");
  EXPECT_EQ(csv.err, "ttbase: " + impossible + "\nttbase: " + malformed + "\n");
  const ToolResult jsonl = run({"overdue", "SH", "204001", "20240230", "20240927", "--json"});
  EXPECT_EQ(jsonl.status, 1);
  const std::vector<std::string> answers = lines(jsonl.out);
  ASSERT_EQ(answers.size(), 2u) << jsonl.out;
  EXPECT_EQ(nlohmann::json::parse(answers[0]),
            (nlohmann::json{{"market", "SH"}, {"code", "204001"}, {"date", "20240230"}, {"error", impossible}}));
  EXPECT_EQ(nlohmann::json::parse(answers[1])["occupationDays"], 8);
}

// Without --format, a program reading the output gets tsv; a person at a
// terminal gets the aligned table.
TEST_F(ToolTest, TheDefaultBatchFormatIsTsvForProgramsAndATableOnATerminal) {
  const std::string input = files.write("two.csv", "market,code\nSH,600000\nSZ,123001\n");
  const std::vector<std::vector<std::string>> commands = {
      {"units", "--input", input},
      {"overdue", "SH", "204001", "20240926", "20240927"},
  };
  for (std::vector<std::string> args : commands) {
    args.insert(args.begin(), {"--data", files.dir()});
    const ToolResult piped = runTool(args);
    EXPECT_EQ(piped.status, 0) << piped.err;
    const std::vector<std::string> rows = lines(piped.out);
    ASSERT_EQ(rows.size(), 3u) << piped.out;
    EXPECT_EQ(rows[0].substr(0, 12), "market\tcode\t");
    EXPECT_EQ(std::count(rows[1].begin(), rows[1].end(), '\t'), std::count(rows[0].begin(), rows[0].end(), '\t'));
    const ToolResult shown = runToolOnTerminal(args);
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(lines(shown.out).at(0).substr(0, 16), "market  code    ") << shown.out;
  }
}

}  // namespace
