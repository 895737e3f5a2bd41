// is, classify, units and opname, in text and in JSON.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace {

using nlohmann::json;

// Expected texts are spelled as byte escapes, so the comparisons do not depend on the encoding of
// this source. The same word has different bytes in each encoding: three per character in UTF-8,
// two in GBK.
const std::string kUtf8Share = "\xE8\x82\xA1";  // 股
const std::string kGbkShare = "\xB9\xC9";
const std::string kUtf8Piece = "\xE5\xBC\xA0";                                       // 张
const std::string kUtf8Pledge = "\xE8\xB4\xA8\xE6\x8A\xBC\xE5\x85\xA5\xE5\xBA\x93";  // 质押入库
const std::string kGbkPledge = "\xD6\xCA\xD1\xBA\xC8\xEB\xBF\xE2";

TEST_F(ToolTest, IsAnswersTrueOrFalse) {
  struct Case {
    std::vector<std::string> args;
    const char* answer;
  };
  // 600001 is named "ST Demo" in the sample details, which makes it 1011; passing "Demo" as a
  // fourth argument replaces that name and turns the answer to false.
  const Case cases[] = {
      {{"is", "1001", "SH", "600000"}, "true\n"},          {{"is", "1001", "SHFE", "cu2501"}, "false\n"},
      {{"is", "1011", "SH", "600001"}, "true\n"},           // name from the details file
      {{"is", "1011", "SH", "600001", "Demo"}, "false\n"},  // given name wins
      {{"is", "1062", "SH", "110001"}, "true\n"},
  };
  for (const Case& c : cases) {
    // The message reads args[1] to args[3], so a row needs at least four arguments.
    EXPECT_EQ(output(c.args), c.answer) << c.args[1] << " " << c.args[2] << " " << c.args[3];
  }
}

// --now reaches the three clocks the rules read: the gateway's time (1045,
// expiry within a year), the utility clock's isToday (1128 and 1131, state
// set today or not) and the data centre's trade date (1067, event today).
TEST_F(ToolTest, NowChangesTheDateDependentTypes) {
  struct Case {
    const char* now;
    const char* type;
    const char* market;
    const char* code;
    const char* answer;
  };
  // The dates sit on the edges of the sample details. 019001 expires on 20250615: seen from
  // 20240615 that is a full year away and gives false, one day later it is within the year. 300001
  // has state date 20240927, so 1131 and 1128 swap answers between that day and the next. 123001
  // has its event on 20240927.
  const Case cases[] = {
      {"20240615", "1045", "SH", "019001", "false\n"},  // expires the same day next year
      {"20240616", "1045", "SH", "019001", "true\n"},  {"20240616120000", "1045", "SH", "019001", "true\n"},
      {"20240927", "1131", "SZ", "300001", "true\n"},  {"20240927", "1128", "SZ", "300001", "false\n"},
      {"20240928", "1131", "SZ", "300001", "false\n"}, {"20240928", "1128", "SZ", "300001", "true\n"},
      {"20240927", "1067", "SZ", "123001", "true\n"},  {"20240926", "1067", "SZ", "123001", "false\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(output({"--now", c.now, "is", c.type, c.market, c.code}), c.answer) << c.now << " " << c.type;
  }
  EXPECT_EQ(output({"is", "1045", "SH", "019001", "--now", "20240616"}), "true\n");  // option after the command
}

TEST_F(ToolTest, UnitsPrintsFourLabelledLines) {
  EXPECT_EQ(output({"units", "SH", "600000"}),
            "trade min unit  100\n"
            "ui min unit     100\n"
            "board lot       100\n"
            "unit word       " +
                kUtf8Share + "\n");
  // --no-lot lowers only the ui min unit, from 100 to 1; the trade unit and the board lot stay.
  EXPECT_EQ(output({"units", "SH", "600000", "--no-lot"}),
            "trade min unit  100\n"
            "ui min unit     1\n"
            "board lot       100\n"
            "unit word       " +
                kUtf8Share + "\n");
}

TEST_F(ToolTest, UnitsJsonAndOperation) {
  struct Case {
    std::vector<std::string> args;
    int tradeMinUnit;
    int uiMinUnit;
    int boardLot;
    std::string unitWord;
  };
  // For 123001, operation 30 lowers the trade unit from 10 to 1 but leaves the ui unit at 10;
  // adding --no-lot brings that to 1 as well.
  const Case cases[] = {
      {{"units", "SZ", "123001", "--json"}, 10, 10, 1, kUtf8Piece},
      {{"units", "SZ", "123001", "--op", "30", "--json"}, 1, 10, 1, kUtf8Piece},  // pledge
      {{"units", "SZ", "123001", "--op", "30", "--no-lot", "--json"}, 1, 1, 1, kUtf8Piece},
      {{"units", "SH", "110001", "--json"}, 1000, 1000, 100, kUtf8Share},
      {{"units", "SHFE", "cu2501", "--json"}, 1, 1, 1, "\xE6\x89\x8B"},  // 手
  };
  for (const Case& c : cases) {
    const json object = json::parse(output(c.args));
    EXPECT_EQ(object["tradeMinUnit"], c.tradeMinUnit) << object;
    EXPECT_EQ(object["uiMinUnit"], c.uiMinUnit) << object;
    EXPECT_EQ(object["boardLot"], c.boardLot) << object;
    EXPECT_EQ(object["unitWord"], c.unitWord) << object;
  }
}

TEST_F(ToolTest, GbkFlagPrintsTheRawBytes) {
  EXPECT_EQ(output({"opname", "30"}), "30\t" + kUtf8Pledge + "\n");
  EXPECT_EQ(output({"--gbk", "opname", "30"}), "30\t" + kGbkPledge + "\n");
  // The newline after the word makes sure nothing follows the two GBK bytes on that line.
  EXPECT_NE(output({"units", "SH", "600000", "--gbk"}).find("unit word       " + kGbkShare + "\n"), std::string::npos);
}

TEST_F(ToolTest, OpnameListsValuesAndNames) {
  // Values asked for by number come back in the order given, not sorted, and one without a name
  // still gets its line, with nothing after the tab.
  EXPECT_EQ(output({"opname", "30", "54", "18"}), "30\t" + kUtf8Pledge + "\n54\t\n18\t\xE4\xB9\xB0\xE5\x85\xA5\n");

  const std::string all = output({"opname"});
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(all.rfind("0\t", 0), 0u) << "starts with value 0";
  EXPECT_NE(all.find("\n30\t" + kUtf8Pledge + "\n"), std::string::npos);
  // The leading newline ties the match to the start of a line, so a longer number ending in 54
  // would not count. The full list leaves out the nameless value that an explicit request prints.
  EXPECT_EQ(all.find("\n54\t"), std::string::npos) << "54 has no name";
  EXPECT_NE(all.find("\n1044\t"), std::string::npos);

  const json object = json::parse(output({"opname", "--json", "30", "54"}));
  // The raw string is closed and reopened around the name. Parsed objects are compared, so key
  // order and spacing do not matter, but the order of the operations does.
  EXPECT_EQ(object, json::parse(R"({"operations":[{"value":30,"name":")" + kUtf8Pledge +
                                R"("},{"value":54,"name":""}],"dataFiles":{}})"));
}

TEST_F(ToolTest, ClassifyReportsFamiliesTypesUnitsAndRepoDays) {
  const json share = json::parse(output({"classify", "SH", "600001", "--json"}));
  // No name is passed, so this one comes from the details file.
  EXPECT_EQ(share["name"], "ST Demo");
  EXPECT_EQ(share["families"], json({"isSHMarket", "isStockMarket"}));
  const std::vector<int> types = share["stockTypes"];
  for (int type : {1, 1001, 1011}) {
    EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << type;
  }
  EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
  EXPECT_EQ(share["units"]["boardLot"], 100);
  // For a share the key is absent, not 0.
  EXPECT_FALSE(share.contains("occupationDays"));

  const json repo = json::parse(output({"--now", "20240927", "classify", "SH", "204001", "--json"}));
  EXPECT_EQ(repo["tradeDate"], "20240927");
  EXPECT_EQ(repo["occupationDays"], 8);  // from Monday 30 September to 8 October, across National Day
}

// The labelled lines of text output, label to value, in order.
std::vector<std::pair<std::string, std::string>> labelled(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::size_t start = 0;
  // Only text ended by a newline makes a row; an unfinished last line would be dropped.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    // A label ends at the first double space, so "stock types" keeps its single space. A line
    // starting with a space continues the label above and gets an empty one. With no double space
    // the whole line is the label and the value is empty.
    const std::size_t gap = line.rfind(' ', 0) == 0 ? 0 : line.find("  ");
    const std::size_t value = line.find_first_not_of(' ', gap);
    rows.emplace_back(line.substr(0, gap), value == std::string::npos ? "" : line.substr(value));
  }
  return rows;
}

TEST_F(ToolTest, ClassifyText) {
  using Rows = std::vector<std::pair<std::string, std::string>>;
  const Rows repo = labelled(output({"--now", "20240926", "classify", "SH", "204001", "GC001"}));
  // Stops the test before the fixed indexes and the iterator arithmetic below could run past the
  // rows.
  ASSERT_GE(repo.size(), 14u);
  EXPECT_EQ(Rows(repo.begin(), repo.begin() + 4),
            Rows({{"market", "SH"}, {"code", "204001"}, {"name", "GC001"}, {"detail row", "found"}}));
  // One type a line, each with its label where it has one.
  EXPECT_EQ(repo[6], Rows::value_type("stock types", "1      any instrument"));
  EXPECT_EQ(repo[7], Rows::value_type("", "1001   Shanghai or Shenzhen instrument"));
  EXPECT_NE(std::find(repo.begin(), repo.end(), Rows::value_type("", "1108   1-day repo")), repo.end());
  // Traded on Thursday the 26th, the money is out from Friday the 27th to Monday the 30th: 3 days.
  EXPECT_EQ(Rows(repo.end() - 2, repo.end()), Rows({{"trade date", "20240926"}, {"occupation days", "3"}}));

  const ToolResult unknown = run({"classify", "NOWHERE", "x"});
  const Rows rows = labelled(unknown.out);
  ASSERT_EQ(rows.size(), 11u) << unknown.out;
  EXPECT_EQ(rows[3], Rows::value_type("detail row", "none"));
  EXPECT_EQ(rows[6], Rows::value_type("stock types", "1      any instrument"));
}

}  // namespace
