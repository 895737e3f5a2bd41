// --input and --format: many records in one run, in input order, each
// answered as a single call answers it.

#include <sstream>

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace {

using nlohmann::json;

// As a spreadsheet writes it: a byte-order mark, CRLF, capitalised headers,
// a column no command reads, a quoted name holding a comma.
const char kSpreadsheet[] =
    "\xEF\xBB\xBFMarket,Code,Name,Industry\r\n"
    "SH,600000,\"PF Bank, Shanghai\",banks\r\n"
    "SH,600001,ST Demo,\r\n"
    "SZ,123001,SZ Convertible,bonds\r\n"
    "SH,204001,GC001,repo\r\n";

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

TEST_F(ToolTest, ClassifyInputAnswersAsSingleCallsDo) {
  const std::string input = files.write("sheet.csv", kSpreadsheet);
  const ToolResult batch = run({"--now", "20240927", "classify", "--input", input, "--format", "jsonl"});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.err, "ttbase: warning: " + input + ": ignoring the unknown column industry\n");
  const std::vector<std::string> answers = lines(batch.out);
  ASSERT_EQ(answers.size(), 4u) << batch.out;
  const std::vector<std::vector<std::string>> singles = {{"SH", "600000", "PF Bank, Shanghai"},
                                                         {"SH", "600001", "ST Demo"},
                                                         {"SZ", "123001", "SZ Convertible"},
                                                         {"SH", "204001", "GC001"}};
  for (std::size_t i = 0; i < singles.size(); ++i) {
    std::vector<std::string> args = {"--now", "20240927", "classify"};
    args.insert(args.end(), singles[i].begin(), singles[i].end());
    args.push_back("--json");
    EXPECT_EQ(json::parse(answers[i]), json::parse(output(args))) << singles[i][1];
  }
}

// Each format of many records writes what the single call writes for each,
// byte for byte, over the bundled data: texts that csv quotes, that tsv
// turns to blanks and that JSON escapes, a repo's occupation days, futures
// options and combinations, an unknown code, a name left empty.
TEST(ClassifyInputTest, EveryFormatWritesEachRecordAsTheSingleCallDoes) {
  const std::vector<std::vector<std::string>> records = {
      {"SH", "600000", "PF Bank, \"Shanghai\""},
      {"SZ", "000X01", "ST\tinvented"},
      {"SH", "204001", "\xE5\x9B\xBD\xE5\x80\xBA"},
      {"SHFE", "cu2403C70000", "copper call"},
      {"DCE", "SP m2405&m2409", "spread"},
      {"CZCE", "CF405C15000", "cotton \\ call"},
      {"SH", "999999", "unknown"},
      {"SZ", "131810", ""},
  };
  std::string input = "market,code,name\n";
  for (const std::vector<std::string>& record : records) {
    std::string name;
    for (const char c : record[2]) name += c == '"' ? std::string("\"\"") : std::string(1, c);
    input += record[0] + "," + record[1] + ",\"" + name + "\"\n";
  }
  for (const char* format : {"csv", "tsv", "jsonl"}) {
    SCOPED_TRACE(format);
    const bool header = std::string(format) != "jsonl";
    const ToolResult batch = runTool(
        {"--data", TTBASE_DATA_DIR, "--now", "20240927", "classify", "--input", "-", "--format", format}, input);
    EXPECT_EQ(batch.status, 0) << batch.err;
    const std::vector<std::string> answers = lines(batch.out);
    ASSERT_EQ(answers.size(), records.size() + (header ? 1 : 0)) << batch.out;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const ToolResult single = runTool({"--data", TTBASE_DATA_DIR, "--now", "20240927", "classify", records[i][0],
                                         records[i][1], records[i][2], "--format", format});
      EXPECT_EQ(single.status, 0) << single.err;
      const std::vector<std::string> own = lines(single.out);
      ASSERT_EQ(own.size(), header ? 2u : 1u) << single.out;
      if (header) {
        EXPECT_EQ(answers[0], own[0]);
      }
      EXPECT_EQ(answers[i + (header ? 1 : 0)], own.back()) << records[i][1];
    }
  }
}

// The same file as the details: the loader ignores the column the tool
// warns about, as it does for batch input.
TEST_F(ToolTest, SpreadsheetDetailsLoadWithOneWarning) {
  const std::string details = files.write("sheet.csv", kSpreadsheet);
  const ToolResult result = run({"--details", details, "is", "1011", "SH", "600001"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "true\n");  // ST from the name the sheet gives
  EXPECT_EQ(result.err, "ttbase: warning: " + details + ": ignoring the unknown column industry\n");
}

// A file saved as GBK is read as GBK, said once; --encoding forces either
// for --input, and only there: the details are read as each file is (the
// bundled UTF-8 ones under --encoding gbk too). Text that is neither names
// its line and byte. The names print as UTF-8.
TEST_F(ToolTest, CsvFilesMayBeUtf8OrGbk) {
  const std::string gbkName = "\xC6\xD6\xB7\xA2";  // "浦发"
  const std::string utf8Name = "\xE6\xB5\xA6\xE5\x8F\x91";
  const std::string gbk =
      files.write("gbk.csv", "market,code,name\nSH,600000," + gbkName + "\nSH,600001," + gbkName + "\n");
  const std::string note = ": not UTF-8 text; read as GBK";
  const ToolResult batch = run({"is", "1", "--input", gbk, "--format", "tsv"});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(lines(batch.out).at(1), "1\tany instrument\tSH\t600000\t" + utf8Name + "\ttrue\ttrue\t");
  EXPECT_EQ(batch.err, "ttbase: warning: " + gbk + note + " (--encoding chooses)\n");

  const ToolResult details = run({"--details", gbk, "classify", "SH", "600000", "--json"});
  EXPECT_EQ(details.status, 0) << details.err;
  EXPECT_EQ(json::parse(details.out)["name"], utf8Name);
  EXPECT_EQ(details.err, "ttbase: warning: " + gbk + note + "\n");
  EXPECT_EQ(run({"--strict", "--details", gbk, "is", "1", "SH", "600000"}).status, 0);

  // Forced for --input: no word of it, and UTF-8 refuses the GBK bytes.
  EXPECT_EQ(run({"--encoding", "gbk", "is", "1", "--input", gbk, "--format", "csv"}).err, "");
  const ToolResult forcedInput = run({"--encoding", "utf-8", "is", "1", "--input", gbk, "--format", "csv"});
  EXPECT_EQ(forcedInput.status, 1);
  EXPECT_EQ(lines(forcedInput.out).size(), 3u) << forcedInput.out;
  EXPECT_NE(forcedInput.err.find(gbk + ":2: not UTF-8 text: byte 0xC6 at offset 10"), std::string::npos)
      << forcedInput.err;
  // The details keep their own encoding: a UTF-8 file (as the bundled one
  // is), a GBK file.
  const std::string utf8 = files.write("utf8.csv", "market,code,name\nSH,600000," + utf8Name + "\n");
  const ToolResult utf8Details = run({"--encoding", "gbk", "--details", utf8, "classify", "SH", "600000", "--json"});
  EXPECT_EQ(utf8Details.status, 0) << utf8Details.err;
  EXPECT_EQ(utf8Details.err, "");
  EXPECT_EQ(json::parse(utf8Details.out)["name"], utf8Name);
  const ToolResult gbkDetails = run({"--encoding", "utf-8", "--details", gbk, "classify", "SH", "600000", "--json"});
  EXPECT_EQ(gbkDetails.status, 0) << gbkDetails.err;
  EXPECT_EQ(json::parse(gbkDetails.out)["name"], utf8Name);

  const ToolResult neither = run({"units", "--input", "-", "--format", "csv"}, "market,code\nSH,600000\nSH,60\xFF\n");
  EXPECT_EQ(neither.status, 1);
  EXPECT_NE(neither.out.find("(standard input):3: neither UTF-8 nor GBK text: byte 0xFF at offset 5"),
            std::string::npos)
      << neither.out;
  EXPECT_EQ(run({"--encoding", "latin-1", "opname", "1"}).status, 2);
}

TEST_F(ToolTest, FormatsPrintAHeaderAndOneLinePerRecord) {
  const std::string input = "market,code\nSH,600000\nSZ,123001\n";
  struct Case {
    const char* format;
    const char* header;
    const char* first;
  };
  const Case cases[] = {
      {"csv", "market,code,operation,lot,detailFound,tradeMinUnit,uiMinUnit,boardLot,unitWord,error",
       "SH,600000,18,true,true,100,100,100,\xE8\x82\xA1,"},
      {"tsv", "market\tcode\toperation\tlot\tdetailFound\ttradeMinUnit\tuiMinUnit\tboardLot\tunitWord\terror",
       "SH\t600000\t18\ttrue\ttrue\t100\t100\t100\t\xE8\x82\xA1\t"},
      {"table", "market  code    operation  lot   detailFound  tradeMinUnit  uiMinUnit  boardLot  unitWord  error",
       "SH      600000  18         true  true         100           100        100       \xE8\x82\xA1"},
  };
  for (const Case& c : cases) {
    const ToolResult result = run({"units", "--input", "-", "--format", c.format}, input);
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = lines(result.out);
    ASSERT_EQ(rows.size(), 3u) << result.out;
    EXPECT_EQ(rows[0], c.header);
    EXPECT_EQ(rows[1], c.first);
  }
  // classify prints its unit answers in every format, as its JSON holds them.
  const struct {
    const char* format;
    const char* units;
  } classifyUnits[] = {
      {"csv", ",100,100,100,\xE8\x82\xA1,"},
      {"tsv", "\t100\t100\t100\t\xE8\x82\xA1"},
      {"table", "  100           100        100       \xE8\x82\xA1"},
  };
  for (const auto& c : classifyUnits) {
    const ToolResult result = run({"classify", "--input", "-", "--format", c.format}, input);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(lines(result.out).at(1).find(c.units), std::string::npos) << c.format << "\n" << result.out;
  }
  // A text with the separator or a quote is quoted in csv.
  const ToolResult quoted =
      run({"is", "1011", "--input", "-", "--format", "csv"}, "market,code,name\nSH,600001,\"ST \"\"a\"\", b\"\n");
  EXPECT_EQ(lines(quoted.out).at(1), "1011,ST share,SH,600001,\"ST \"\"a\"\", b\",true,true,");
}

TEST_F(ToolTest, ARecordThatCannotBeAnsweredGivesAnErrorLineAndTheRunGoesOn) {
  const std::string input = files.write("repos.csv",
                                        "market,code,date\n"
                                        "SH,204001,20240927\n"
                                        "SH,204001,2024/09/27\n"
                                        "SH,204001,\"20240926\n"
                                        "SH,204001,20240230\n"
                                        "SH,204001,20240926\n"
                                        "SH,204001,2024-09-26\n");
  const ToolResult result = run({"overdue", "--input", input, "--format", "jsonl"});
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 6u) << result.out;
  EXPECT_EQ(json::parse(rows[0])["occupationDays"], 8);
  for (std::size_t i : {1, 2, 3}) {
    const json error = json::parse(rows[i]);
    EXPECT_EQ(error["line"], i + 2) << rows[i];
    EXPECT_EQ(error["error"].get<std::string>().rfind(input + ":" + std::to_string(i + 2) + ": ", 0), 0u) << rows[i];
  }
  EXPECT_EQ(json::parse(rows[4])["occupationDays"], 3);
  EXPECT_EQ(json::parse(rows[5])["occupationDays"], 3);  // the same date as the calendar file writes it
  EXPECT_EQ(json::parse(rows[5])["date"], "20240926");
  // Standard error names each failing line too.
  for (const char* line : {":3: ", ":4: ", ":5: "}) EXPECT_NE(result.err.find(input + line), std::string::npos);
}

// A line over the reader's length limit cannot be got past: it ends the input
// with one error line and one message, as every other bad record has.
TEST_F(ToolTest, AnOverLongLineEndsTheInputWithOneError) {
  const std::string input = "market,code,date\nSH,204001,20240927\nSH," + std::string(std::size_t{70} * 1024, '7') +
                            ",20240927\nSH,204001,20240926\n";
  const ToolResult result = run({"overdue", "--input", "-", "--format", "jsonl"}, input);
  EXPECT_EQ(result.status, 1) << result.err;
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 2u) << result.out.substr(0, 1000);
  EXPECT_EQ(json::parse(rows[0])["occupationDays"], 8);
  EXPECT_EQ(json::parse(rows[1])["error"], "(standard input):3: line longer than 65536 bytes");
  EXPECT_EQ(result.err, "ttbase: (standard input):3: line longer than 65536 bytes\n");
}

TEST_F(ToolTest, AnInputWithoutANeededColumnIsRefusedWhole) {
  const struct {
    std::vector<std::string> args;
    const char* input;
    const char* column;
  } cases[] = {
      {{"classify", "--input", "-"}, "market,name\nSH,x\n", "code"},
      {{"is", "--input", "-"}, "market,code\nSH,600000\n", "type"},
      {{"overdue", "--input", "-"}, "market,code\nSH,204001\n", "date"},
  };
  for (const auto& c : cases) {
    const ToolResult result = run(c.args, c.input);
    EXPECT_EQ(result.status, 1) << c.column;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("(standard input):1: no column '" + std::string(c.column) + "'"), std::string::npos)
        << result.err;
  }
}

TEST_F(ToolTest, IsTakesTheTypeFromTheCommandLineOrTheInput) {
  const std::string input = "type,market,code\n1011,SH,600001\n1062,SH,110001\n1011,SH,600000\n";
  EXPECT_EQ(run({"is", "--input", "-", "--format", "csv"}, input).out,
            "type,label,market,code,name,detailFound,answer,error\n"
            "1011,ST share,SH,600001,ST Demo,true,true,\n"
            "1062,Shenzhen share or registry 159/160 instrument in state -1,SH,110001,Convertible,true,true,\n"
            "1011,ST share,SH,600000,PF Bank,true,false,\n");
  EXPECT_EQ(lines(run({"is", "1001", "--input", "-", "--format", "tsv"}, input).out).size(), 4u);
  // An error row keeps the fields the record gave, in every format.
  const struct {
    const char* format;
    const char* row;
  } errorRows[] = {
      {"csv", "0x10,,SH,600000,N,,,(standard input):2: type '0x10' is not a decimal number"},
      {"tsv", "0x10\t\tSH\t600000\tN\t\t\t(standard input):2: type '0x10' is not a decimal number"},
      {"table",
       "0x10         SH      600000  N                          (standard input):2: type '0x10' is not a "
       "decimal number"},
  };
  for (const auto& c : errorRows) {
    const ToolResult bad =
        run({"is", "--input", "-", "--format", c.format}, "type,market,code,name\n0x10,SH,600000,N\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(lines(bad.out).at(1), c.row) << c.format;
  }
}

TEST_F(ToolTest, OverdueTakesSeveralDatesAndARange) {
  EXPECT_EQ(output({"overdue", "SH", "204001", "20240926", "20240927", "--format", "csv"}),
            "market,code,date,detailFound,dateInCalendar,isTradeDate,occupationDays,error\n"
            "SH,204001,20240926,true,true,true,3,\n"
            "SH,204001,20240927,true,true,true,8,\n");
  // Every working day of the range: the loaded trade dates, none of the closure.
  // (The last one's money comes back after the sample calendar's last day: said on standard error.)
  const ToolResult ranged =
      run({"overdue", "SH", "204001", "--from", "20240926", "--to", "20241008", "--format", "tsv"});
  EXPECT_EQ(ranged.status, 0) << ranged.err;
  EXPECT_NE(ranged.err.find("the count for trade date 20241008 runs past"), std::string::npos) << ranged.err;
  const std::vector<std::string> range = lines(ranged.out);
  ASSERT_EQ(range.size(), 5u);
  EXPECT_EQ(range[1].substr(0, 18), "SH\t204001\t20240926");
  EXPECT_EQ(range[4].substr(0, 18), "SH\t204001\t20241008");
  // With --input the dates apply to every record.
  const ToolResult both = run({"overdue", "--input", "-", "20240926", "20240927", "--format", "jsonl"},
                              "market,code\nSH,204001\nSH,600000\n");
  EXPECT_EQ(lines(both.out).size(), 4u) << both.err;
}

}  // namespace
