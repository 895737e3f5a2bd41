// Faults every data-file loader refuses alike: an over-long line, a
// directory, /dev/zero, a missing file, a symlink loop, an unreadable file,
// each with the system's reason; and number fields with junk.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <sstream>

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ttdatacenter/csv_reader.h"
#include "ttdatacenter/memory_data_center.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/line_reader.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

using namespace std::string_literals;

struct Loader {
  const char* name;
  std::string firstLine;  // a good line of its kind
  std::function<TTError(const std::string& path)> load;
};

const Loader kLoaders[] = {
    {"registry", "stock,1,SH,600000\n", [](const std::string& path) { return StockTypeCenter().load(path); }},
    {"details", "market,code\n", [](const std::string& path) { return MemoryDataCenter().load(path); }},
    {"calendar", "2024-01-02\n",
     [](const std::string& path) {
       MarketTradeDateMap dates;
       return loadTradeCalendar(path, "SH", dates);
     }},
};

class LoaderFaultsTest : public ::testing::Test {
 protected:
  void TearDown() override { ::unlink(path_.c_str()); }

  std::string write(const std::string& text) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
    return path_;
  }

  const std::string path_ = ::testing::TempDir() + "loader_faults_test_" + std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(LoaderFaultsTest, EveryLoaderRefusesTheSameFaultWithTheSameWords) {
  const std::string folder = ::testing::TempDir() + ".";
  const std::string longLine(LineReader::kMaxLineBytes + 1, '7');
  for (const Loader& loader : kLoaders) {
    SCOPED_TRACE(loader.name);
    EXPECT_EQ(loader.load(folder).errorMsg(), folder + ": read error: Is a directory");
    EXPECT_EQ(loader.load("/dev/zero").errorMsg(), "/dev/zero:1: line longer than 65536 bytes");
    EXPECT_EQ(loader.load(path_ + ".missing").errorMsg(),
              path_ + ".missing: cannot open the file: No such file or directory");
    EXPECT_EQ(loader.load(write(loader.firstLine + longLine + "\n")).errorMsg(),
              path_ + ":2: line longer than 65536 bytes");
  }
}

TEST_F(LoaderFaultsTest, AFileThatCannotBeOpenedIsRefusedWithTheSystemsReason) {
  const std::string loop = path_ + ".loop";
  ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
  const std::string locked = write("");
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  const bool rootReadsAnything = ::geteuid() == 0;
  for (const Loader& loader : kLoaders) {
    SCOPED_TRACE(loader.name);
    EXPECT_EQ(loader.load(loop).errorMsg(), loop + ": cannot open the file: Too many levels of symbolic links");
    if (!rootReadsAnything) {
      EXPECT_EQ(loader.load(locked).errorMsg(), locked + ": cannot open the file: Permission denied");
    }
  }
  ::unlink(loop.c_str());
}

// A text of 2^31 lines is too slow for a test; the counters' type is what
// would wrap (to -2147483646 after 2^31 blank lines and a bad one).
TEST(LineNumberTest, LineCountersHoldSixtyFourBits) {
  std::istringstream in("x\n");
  LineReader lines(in, "in");
  CsvReader records(in, "in");
  using LineCounter = decltype(lines.lineNumber());
  using RecordCounter = decltype(records.lineNumber());
  EXPECT_GE(std::numeric_limits<LineCounter>::max(), std::numeric_limits<std::int64_t>::max());
  EXPECT_GE(std::numeric_limits<RecordCounter>::max(), std::numeric_limits<std::int64_t>::max());
  std::string line;
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(lines.lineNumber(), 1);
}

TEST_F(LoaderFaultsTest, RegistryTypesAreAnOptionalMinusAndDecimalDigits) {
  const struct {
    std::string field;
    bool accepted;
  } cases[] = {
      {"5", true},          {"-5", true},          {" 5 ", true},  // blanks around a field are trimmed
      {"2147483647", true}, {"-2147483648", true}, {"5\0junk"s, false}, {"\v7", false},        {"+5", false},
      {"0x10", false},      {"5 5", false},        {"-", false},        {"2147483648", false}, {"5.0", false},
  };
  for (const auto& c : cases) {
    StockTypeCenter registry;
    const TTError error = registry.load(write("stock," + c.field + ",SH,600000\n"));
    EXPECT_EQ(error.isSuccess(), c.accepted) << c.field << ": " << error.errorMsg();
    if (!c.accepted) {
      EXPECT_EQ(error.errorMsg().find(path_ + ":1: registry type '"), 0u) << error.errorMsg();
    }
  }
}

TEST_F(LoaderFaultsTest, DetailFieldsAreTrimmedAsRegistryFieldsAre) {
  MemoryDataCenter center;
  const TTError error = center.load(write("market,code,tradeUnit\n SH\t, 600000 , 5 \r\n"));
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  const auto detail = center.getInstrumentDetail("SH", "600000");
  ASSERT_NE(detail, nullptr) << "' SH' keeps no blank";
  EXPECT_EQ(detail->tradeUnit, 5) << "an unquoted ' 5 ' is the field '5'";
}

}  // namespace
}  // namespace ttservice
