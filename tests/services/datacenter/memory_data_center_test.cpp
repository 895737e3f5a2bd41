/*
 * Exercises MemoryDataCenter as a store of instrument details keyed by market and code, filled
 * either one detail at a time or by loading a CSV file. Tests that load write their text to a
 * temporary file through the fixture, pass its path to load, then check the returned error and
 * look details up again. Lending is checked against getInstrumentDetail: both must reach the same
 * object, and the loan must add no owner. The rest covers how details lie in memory, which files
 * are refused, and lookups that run while another thread writes.
 */
#include "ttdatacenter/memory_data_center.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

namespace ttservice {
namespace {

using namespace std::string_literals;

// Fills in the key only, so the other fields keep whatever InstrumentDetail starts with.
InstrumentDetail detailOf(const std::string& market, const std::string& code) {
  InstrumentDetail detail;
  detail.market = market;
  detail.code = code;
  return detail;
}

// GoogleTest builds a new fixture object for each test, so center starts without details and
// nothing carries over between tests.
class MemoryDataCenterTest : public ::testing::Test {
 protected:
  // The temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before the path is handed to load. Opening it truncates, so one test can write several
  // texts in turn.
  std::string write(const std::string& text) {
    std::ofstream(path_) << text;
    return path_;
  }
  // Also runs for tests that wrote no file; remove then fails and its result is ignored.
  void TearDown() override { std::remove(path_.c_str()); }

  // Each test gets its own file: CTest runs the tests of a suite in parallel.
  const std::string path_ = ::testing::TempDir() + "memory_data_center_test_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                            std::to_string(::getpid()) + ".csv";
  MemoryDataCenter center;
};

TEST_F(MemoryDataCenterTest, DetailsByMarketAndCodeAndTheTradeDate) {
  EXPECT_EQ(center.getInstrumentDetail("SH", "600000"), nullptr);
  InstrumentDetail detail;
  detail.market = "SH";
  detail.code = "600000";
  detail.stateCode = -1;
  center.addInstrumentDetail(detail);
  ASSERT_NE(center.getInstrumentDetail("SH", "600000"), nullptr);
  EXPECT_EQ(center.getInstrumentDetail("SH", "600000")->stateCode, -1);
  EXPECT_EQ(center.getInstrumentDetail("SZ", "600000"), nullptr);
  // Joined together, "SH6" and "00000" spell the same text as "SH" and "600000", so a key made by
  // plain concatenation would wrongly find the detail here.
  EXPECT_EQ(center.getInstrumentDetail("SH6", "00000"), nullptr) << "market and code stay apart";
  // Storing a null pointer makes the lookup answer as it does for an instrument that was never
  // added.
  center.setInstrumentDetail("SH", "600000", nullptr);
  EXPECT_EQ(center.getInstrumentDetail("SH", "600000"), nullptr);

  EXPECT_EQ(center.getCurrentTradeDate(), "");
  center.setCurrentTradeDate("20240614");
  EXPECT_EQ(center.getCurrentTradeDate(), "20240614");
}

// What a lent detail is, seen from inside the loan.
struct Lent {
  const InstrumentDetail* detail = nullptr;
  // Shows that the callback runs exactly once, including when there is no detail to lend.
  int calls = 0;
  long useCount = -1;  // of the contract's pointer to the same detail, taken before the loan
  // Filled before the loan, so the count read inside the callback can be compared with the one
  // taken outside it.
  boost::shared_ptr<InstrumentDetail> held;
};

// The lambda captures nothing and reaches the caller's Lent through the context pointer. The use
// count has to be read inside the callback, because a pointer copied just for the loan would be
// gone again once lendDetail returned.
void lend(MemoryDataCenter& center, const std::string& market, const std::string& code, Lent& lent) {
  center.lendDetail(
      market, code,
      [](const InstrumentDetail* detail, void* context) {
        Lent& seen = *static_cast<Lent*>(context);
        seen.detail = detail;
        ++seen.calls;
        seen.useCount = seen.held ? seen.held.use_count() : 0;
      },
      &lent);
}

TEST_F(MemoryDataCenterTest, LendsTheDetailGetInstrumentDetailReturnsWithoutCopyingItsPointer) {
  auto own = boost::make_shared<InstrumentDetail>(detailOf("SZ", "000001"));
  center.setInstrumentDetail("SZ", "000001", own);
  center.addInstrumentDetail(detailOf("SH", "600000"));
  // Two instruments that exist, two that pair a known market with the other market's code, and an
  // empty key. The last three must be lent as null.
  for (const auto& instrument : std::vector<std::pair<std::string, std::string>>{
           {"SZ", "000001"}, {"SH", "600000"}, {"SH", "000001"}, {"SZ", "600000"}, {"", ""}}) {
    SCOPED_TRACE(instrument.first + " " + instrument.second);
    Lent lent;
    lent.held = center.getInstrumentDetail(instrument.first, instrument.second);
    // For an absent instrument held is empty and its use_count is 0, which matches the 0 the
    // callback records.
    const long owners = lent.held.use_count();
    lend(center, instrument.first, instrument.second, lent);
    EXPECT_EQ(lent.calls, 1);
    EXPECT_EQ(lent.detail, lent.held.get());
    EXPECT_EQ(lent.useCount, owners) << "the loan copies no shared pointer";
  }
}

// Each detail the data centre makes lies on 128-byte blocks that hold no
// other detail, so a count bumped on one is no write to a line another
// instrument's readers read. (With make_shared, neighbours share a block.)
TEST_F(MemoryDataCenterTest, DetailsItMakesShareNoCacheLinesWithEachOther) {
  std::string csv = "market,code,name\n";
  // Numbers 10 to 73 keep each code six digits long, from 000010 to 000073, and distinct, since a
  // repeated instrument would fail the load.
  for (int i = 0; i < 64; ++i) csv += "SZ,0000" + std::to_string(10 + i) + ",share " + std::to_string(i) + "\n";
  ASSERT_TRUE(center.load(write(csv)).isSuccess());
  for (int i = 0; i < 8; ++i) center.addInstrumentDetail(detailOf("SH", "60000" + std::to_string(i)));
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> blocks;  // first and last 128-byte block of each
  for (const auto& detail : center.instrumentDetails()) {
    const auto first = reinterpret_cast<std::uintptr_t>(detail.get());
    // The - 1 gives the last byte of the object rather than the one after it: 128 bytes at address
    // 256 end in block 383 / 128 = 2, not 3.
    blocks.emplace_back(first / 128, (first + sizeof(InstrumentDetail) - 1) / 128);
  }
  // 64 loaded and 8 added. The load has to come first because it replaces the details already
  // there.
  ASSERT_EQ(blocks.size(), 72u);
  std::sort(blocks.begin(), blocks.end());
  // Once sorted, comparing neighbours is enough: each block range ends before the next begins, so
  // no two ranges further apart can meet.
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    EXPECT_LT(blocks[i - 1].second, blocks[i].first) << "details " << i - 1 << " and " << i << " share a block";
  }
}

TEST_F(MemoryDataCenterTest, LoadsNamedColumnsInAnyOrderWithDefaults) {
  center.addInstrumentDetail(detailOf("OLD", "1"));
  // The text mixes a comment before the header, a carriage return on the header line alone, a
  // blank line, a quoted comma, doubled quotes and empty last cells.
  const TTError error =
      center.load(write("# sample\n"
                        "code,market,stateCode,name,expireDate\r\n"
                        "600000,SH,-1,Pudong Sample Bank,10000002\n"
                        "\n"
                        "\"SP m2405&m2409\",DCE,,\"Spread, \"\"quoted\"\"\",\n"
                        "Au(T+D),SHGE,0,Gold deferred,\n"));
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  const auto bank = center.getInstrumentDetail("SH", "600000");
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->stateCode, -1);
  EXPECT_EQ(bank->name, "Pudong Sample Bank");
  EXPECT_EQ(bank->expireDate, "10000002");
  EXPECT_EQ(bank->tradeUnit, 1) << "a column left out takes its default";
  EXPECT_EQ(bank->markCount, 0);
  const auto spread = center.getInstrumentDetail("DCE", "SP m2405&m2409");
  ASSERT_NE(spread, nullptr);
  EXPECT_EQ(spread->name, "Spread, \"quoted\"");
  EXPECT_EQ(spread->stateCode, 0) << "an empty number cell takes its default";
  EXPECT_NE(center.getInstrumentDetail("SHGE", "Au(T+D)"), nullptr);
  EXPECT_EQ(center.getInstrumentDetail("OLD", "1"), nullptr) << "a load replaces the details";
  EXPECT_EQ(center.instrumentDetails().size(), 3u);
}

TEST_F(MemoryDataCenterTest, LoadsASpreadsheetWrittenFileAndNamesTheColumnsItIgnores) {
  // The leftover entry shows that load replaces the contents of the list instead of appending to
  // it.
  std::vector<std::string> ignored{"stale"};
  // Starts with a UTF-8 byte order mark, which must not become part of the first column name.
  // Header names match in any case, and the ignored one is reported in lower case. Blanks around
  // an unquoted number are dropped too, while a quoted " 5" is refused in the next test.
  const TTError error = center.load(write("\xEF\xBB\xBFMarket,Code,Name,Industry,TradeUnit\r\n"
                                          " SH , 600000 ,\"Bank, \"\"Pudong\"\"\",Banks, 100 \r\n"),
                                    &ignored);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  EXPECT_EQ(ignored, std::vector<std::string>{"industry"});
  const auto bank = center.getInstrumentDetail("SH", "600000");
  ASSERT_NE(bank, nullptr) << "blanks around market and code are dropped, as the registry file drops them";
  EXPECT_EQ(bank->name, "Bank, \"Pudong\"");
  EXPECT_EQ(bank->tradeUnit, 100);
}

TEST_F(MemoryDataCenterTest, BadFileIsRefusedWithLineAndReasonAndNothingLoaded) {
  struct Case {
    // A std::string because one case contains a NUL byte. As a C string that text would end after
    // "SH,1,5", which is a valid row.
    std::string text;
    const char* where;  // the line part of the message
    const char* reason;
  };
  const Case cases[] = {
      {"market,code,Code\n", ":1: ", "column 'code' named twice"},
      {"market,name\nSH,x\n", ":1: ", "must name market and code"},
      {"market,code\nSH,1\nSH,2,3\n", ":3: ", "expected 2 fields but found 3"},
      {"market,code,stateCode\nSH,1,x\n", ":2: ", "stateCode: 'x' is not a 32-bit integer"},
      {"market,code,tradeUnit\nSH,1,4294967296\n", ":2: ", "not a 32-bit integer"},
      {"market,code,markCount\nSH,1,1.5\n", ":2: ", "not a 32-bit integer"},
      {"market,code\n# c\nSH,1\nSH,1\n", ":4: ", "listed twice"},
      {"market,code\n,1\n", ":2: ", "empty market or code"},
      {"market,code\nSH,\"1\n", ":2: ", "unterminated quoted field"},
      {"market,code\nSH,\"1\"x\n", ":2: ", "text after a closing quote"},
      {"# only a comment\n", ": no header line", "no header line"},
      // Number fields take exactly an optional '-' and decimal digits.
      {"market,code,tradeUnit\nSH,1,+5\n", ":2: ", "tradeUnit: '+5' is not"},
      {"market,code,tradeUnit\nSH,1,\v9\n", ":2: ", "is not a 32-bit integer"},
      {"market,code,tradeUnit\nSH,1,0x10\n", ":2: ", "is not a 32-bit integer"},
      {"market,code,tradeUnit\nSH,1,\" 5\"\n", ":2: ", "tradeUnit: ' 5' is not"},
      {"market,code,tradeUnit\nSH,1,5\0x\n"s, ":2: ", "is not a 32-bit integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A separate center for each case, holding one detail beforehand, so a refused load can be
    // seen to leave it in place.
    MemoryDataCenter fresh;
    fresh.addInstrumentDetail(detailOf("SZ", "000001"));
    const TTError error = fresh.load(write(c.text));
    EXPECT_EQ(error.errorID(), MemoryDataCenter::kFileMalformed);
    const std::string& message = error.errorMsg();
    // rfind with position 0 can match only at the start, so this requires the message to begin
    // with the file's path.
    EXPECT_EQ(message.rfind(path_, 0), 0u) << message;
    EXPECT_NE(message.find(c.where), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_NE(fresh.getInstrumentDetail("SZ", "000001"), nullptr) << "the previous details stay";
    // Some cases have a good SH,1 row above the bad line, so rows read before the error must not
    // become visible.
    EXPECT_EQ(fresh.getInstrumentDetail("SH", "1"), nullptr);
  }
  // A file that cannot be opened has its own error code, apart from malformed content.
  EXPECT_EQ(center.load(path_ + ".missing").errorID(), MemoryDataCenter::kFileUnreadable);
}

TEST_F(MemoryDataCenterTest, ReadersRunBesideAWriter) {
  // Added before the readers start, so a null answer at any moment during the run is an error.
  center.addInstrumentDetail(detailOf("SH", "600000"));
  std::vector<std::thread> readers;
  // Sized before the threads start and never resized. Each reader writes only its own element, so
  // the counters need no atomics.
  std::vector<int> missing(4, 0);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it while the threads run.
    readers.emplace_back([this, &missing, t] {
      for (int i = 0; i < 20000; ++i) {
        if (center.getInstrumentDetail("SH", "600000") == nullptr) ++missing[t];
        // The result is dropped; the call is there to overlap with setCurrentTradeDate in the
        // writer loop.
        center.getCurrentTradeDate();
      }
    });
  }
  for (int i = 0; i < 2000; ++i) {
    // Adds only other instruments, growing the store under the readers while the one they look up
    // must stay findable.
    center.addInstrumentDetail(detailOf("SZ", std::to_string(i)));
    center.setCurrentTradeDate(std::to_string(20240000 + i));
  }
  // Joining first makes the readers' counts visible to this thread before they are checked.
  for (std::thread& reader : readers) reader.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(missing[t], 0);
}

}  // namespace
}  // namespace ttservice
