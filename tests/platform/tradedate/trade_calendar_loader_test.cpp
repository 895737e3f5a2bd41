// The trade calendar file loader (the bundled calendar itself is checked in tests/data).
#include <fstream>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "tttradedate/trade_calendar_loader.h"

namespace ttservice {
namespace {

// Writes small calendar files to the temporary directory, loads them and checks both the returned
// error and the caller's map. A load is all or nothing: a good file adds its dates under keys made
// of market and date, a refused one adds none. The map starts with one SZ date, so a size of 1
// afterwards means that nothing got in. A file is named after the running test, so a second
// writeFile in the same test overwrites the first, and each file has to be loaded before the next
// is written.
class TradeCalendarLoaderTest : public ::testing::Test {
 protected:
  std::string writeFile(const std::string& content) {
    const std::string path = ::testing::TempDir() + "trade_calendar_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    // Binary mode keeps "\r\n" and a missing final newline as given. The unnamed stream is closed
    // at the end of this statement, so the content is on disk before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // A map that already holds a date, to see that a refused file adds nothing.
  static MarketTradeDateMap mapWithOneDate() {
    MarketTradeDateMap map;
    map[tradeCalendarKey("SZ", "2020-01-02")] = boost::make_shared<CMarketTradeDateInfo>("SZ", "2020-01-02");
    return map;
  }
};

TEST_F(TradeCalendarLoaderTest, ReadsDatesCommentsAndBlankLines) {
  const std::string path = writeFile(
      "# Shanghai, January 2024\n"
      "\n"
      "2024-01-02\r\n"
      "  2024-01-03\t# inline comment\n"
      "   \n"
      "2024-01-04");  // no final newline
  MarketTradeDateMap map = mapWithOneDate();
  const TTError error = loadTradeCalendar(path, "SH", map);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  // The date already in the map plus the three from the file.
  ASSERT_EQ(map.size(), 4u);
  for (const char* date : {"2024-01-02", "2024-01-03", "2024-01-04"}) {
    const auto found = map.find(tradeCalendarKey("SH", date));
    ASSERT_NE(found, map.end()) << date;
    EXPECT_EQ(found->second->getMarket(), "SH");
    EXPECT_EQ(found->second->getTradeDate(), date);
    EXPECT_TRUE(found->second->isTradeDateSet());
  }
}

TEST_F(TradeCalendarLoaderTest, BadLineRefusesTheWholeFile) {
  const struct {
    const char* content;
    int line;
    const char* reason;
  } cases[] = {
      {"2024-01-02\n2024-02-30\n", 2, "not a real date"},
      {"2024-01-02\n2023-02-29\n", 2, "not a real date"},
      {"2024-13-01\n", 1, "not a real date"},
      {"0000-01-01\n", 1, "not a real date"},
      {"# header\n\n2024-1-02\n", 3, "YYYY-MM-DD"},
      {"20240102\n", 1, "YYYY-MM-DD"},
      {"2024/01/02\n", 1, "YYYY-MM-DD"},
      {"2024-01-02 2024-01-03\n", 1, "YYYY-MM-DD"},
      {"+024-01-02\n", 1, "YYYY-MM-DD"},
      {"2024-01-02\n2024-01-03\n2024-01-02\n", 3, "already listed on line 1"},
  };
  for (const auto& c : cases) {
    const std::string path = writeFile(c.content);
    MarketTradeDateMap map = mapWithOneDate();
    const TTError error = loadTradeCalendar(path, "SH", map);
    EXPECT_EQ(error.errorID(), trade_calendar::kFileMalformed) << c.content;
    EXPECT_NE(error.errorMsg().find(path + ":" + std::to_string(c.line) + ":"), std::string::npos) << error.errorMsg();
    EXPECT_NE(error.errorMsg().find(c.reason), std::string::npos) << error.errorMsg();
    EXPECT_EQ(map.size(), 1u) << c.content;
  }
}

TEST_F(TradeCalendarLoaderTest, UnreadableFileOrMissingMarketIsRefused) {
  MarketTradeDateMap map = mapWithOneDate();
  const std::string missing = ::testing::TempDir() + "no_such_trade_calendar.txt";
  TTError error = loadTradeCalendar(missing, "SH", map);
  EXPECT_EQ(error.errorID(), trade_calendar::kFileUnreadable);
  EXPECT_NE(error.errorMsg().find(missing), std::string::npos);

  // On Linux a directory can be opened for reading and fails only at the read, so a check of the
  // open alone would miss it.
  error = loadTradeCalendar(::testing::TempDir(), "SH", map);  // a directory
  EXPECT_EQ(error.errorID(), trade_calendar::kFileUnreadable) << error.errorMsg();

  // The file itself is good, leaving the empty market as the only ground for refusal.
  error = loadTradeCalendar(writeFile("2024-01-02\n"), "", map);
  EXPECT_EQ(error.errorID(), trade_calendar::kNoMarket);
  EXPECT_EQ(map.size(), 1u);
}

}  // namespace
}  // namespace ttservice
