// Faults every data-file loader refuses alike, with the same id and words: a
// missing file, a directory, a symlink loop, an unreadable file (each with
// the system's reason), /dev/zero, an over-long line, a bad line; and number
// fields with junk.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <sstream>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ttdatacenter/csv_reader.h"
#include "ttdatacenter/data_folder.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/venues.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/line_reader.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

using namespace std::string_literals;

// Every loader of files: the ones that read a file of their own, and
// loadDataFolder with that file in a folder of good ones.
struct Loader {
  const char* name;
  std::string firstLine;  // a good line of its kind
  std::string badLine;    // a line of its kind that it refuses
  // The words after "<path>:2: " in the error.
  std::string reason;     // of the bad line, as line 2
  // Reads the file at the path and answers only the error. Whatever it loads into local objects is
  // dropped.
  std::function<TTError(const std::string& path)> load;
};

// Names the file under test as the calendar or as the closures; the loaded calendar is dropped, as
// only the error is compared.
TTError libraryCalendar(const std::string& calendar, const std::string& closures) {
  boost::shared_ptr<const TradeCalendar> loaded;
  return TradeCalendar::load(calendar, "", closures, loaded);
}

// The bundled data folder with one file named apart.
TTError dataFolderWith(std::string DataFolder::*file, const std::string& path) {
  // The pointer to member picks which file is replaced, so one function serves all six data folder
  // rows. The other files come from the bundled folder, which leaves the named file as the only
  // one at fault.
  DataFolder data;
  data.folder = TTSERVICE_DATA_DIR;
  data.*file = path;
  // Needed because the data of an earlier load may still be in place: without it the load would be
  // refused for that reason and not for the fault under test.
  data.replace = true;
  return loadDataFolder(data);
}

const char kCalendar[] = TTSERVICE_DATA_DIR "/calendar.txt";
const char kClosuresHeader[] = "first,last,standing,reason,notice\n";
const char kRegistryReason[] = "registry type 'x' is not a 32-bit integer";
const char kDetailsReason[] = "expected 2 fields but found 1";
// 2024-01-06 is a Saturday.
const char kCalendarReason[] = "a weekend day is never a trade date: '2024-01-06'";
const char kClosuresReason[] = "4 fields, a row has 5 (first,last,standing,reason,notice)";
const char kVenuesHeader[] = "venue,title,markets,first_day,calendar,night_rule,source\n";
const char kVenuesReason[] = "6 fields, a row has 7 (venue,title,markets,first_day,calendar,night_rule,source)";
const char kSessionsHeader[] = "venue,group,codes,when,phase,start,end,from,until,source\n";
// Has the ten fields of the header, so it gets past the field count and is refused for its phase.
const char kSessionsBadLine[] = "SHFE,metals,cu,day,trading,09:00,10:15,,,s\n";
const char kSessionsReason[] = "phase 'trading' is no phase of a schedule";

// Needs both files at once, so each caller pairs the file under test with the bundled file of the
// other kind.
TTError venues(const std::string& venuesPath, const std::string& sessionsPath) {
  std::shared_ptr<const Venues> loaded;
  return Venues::load(venuesPath, sessionsPath, nullptr, loaded);
}

// The quoting test below picks rows 0, 1, 3 and 4 by position: registry, details, trade calendar
// and closures. A row put in before them would make its cases run the wrong loader.
const Loader kLoaders[] = {
    {"registry", "stock,1,SH,600000\n", "stock,x,SH,600000\n", kRegistryReason,
     [](const std::string& path) { return StockTypeCenter().load(path); }},
    {"details", "market,code\n", "SH\n", kDetailsReason,
     [](const std::string& path) { return MemoryDataCenter().load(path); }},
    {"calendar records", "2024-01-02\n", "2024-01-06\n", kCalendarReason,
     [](const std::string& path) {
       MarketTradeDateMap dates;
       return loadTradeCalendar(path, "SH", dates);
     }},
    {"trade calendar", "2024-01-02\n", "2024-01-06\n", kCalendarReason,
     [](const std::string& path) { return libraryCalendar(path, ""); }},
    {"closures", kClosuresHeader, "2024-02-09,2024-02-16,official,a\n", kClosuresReason,
     [](const std::string& path) { return libraryCalendar(kCalendar, path); }},
    {"venues", kVenuesHeader, "SHFE,x,SF,,mainland,cited\n", kVenuesReason,
     [](const std::string& path) { return venues(path, TTSERVICE_DATA_DIR "/sessions.csv"); }},
    {"sessions", kSessionsHeader, kSessionsBadLine, kSessionsReason,
     [](const std::string& path) { return venues(TTSERVICE_DATA_DIR "/venues.csv", path); }},
    {"data folder: registry", "stock,1,SH,600000\n", "stock,x,SH,600000\n", kRegistryReason,
     [](const std::string& path) { return dataFolderWith(&DataFolder::registry, path); }},
    {"data folder: details", "market,code\n", "SH\n", kDetailsReason,
     [](const std::string& path) { return dataFolderWith(&DataFolder::details, path); }},
    {"data folder: calendar", "2024-01-02\n", "2024-01-06\n", kCalendarReason,
     [](const std::string& path) { return dataFolderWith(&DataFolder::calendar, path); }},
    {"data folder: closures", kClosuresHeader, "2024-02-09,2024-02-16,official,a\n", kClosuresReason,
     [](const std::string& path) { return dataFolderWith(&DataFolder::closures, path); }},
    {"data folder: venues", kVenuesHeader, "SHFE,x,SF,,mainland,cited\n", kVenuesReason,
     [](const std::string& path) { return dataFolderWith(&DataFolder::venues, path); }},
    {"data folder: sessions", kSessionsHeader, kSessionsBadLine, kSessionsReason,
     [](const std::string& path) { return dataFolderWith(&DataFolder::sessions, path); }},
};

struct Fault {
  const char* what;
  std::string path;
  // 1 when the file cannot be opened or read, 2 when its content is refused.
  int id;
  std::string message;
};

// Lets a failed check say which fault and path it was about.
std::ostream& operator<<(std::ostream& out, const Fault& fault) {
  return out << fault.what << " (" << fault.path << ") id " << fault.id << ": " << fault.message;
}

class LoaderFaultsTest : public ::testing::Test {
 protected:
  // Removes only the file that write() makes; other files a test creates are its own to remove.
  // The result is ignored, as some tests never write it.
  void TearDown() override { ::unlink(path_.c_str()); }

  // There is one path per test, so each call replaces the text of the call before.
  std::string write(const std::string& text) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
    return path_;
  }

  // Checks the faults of each loader against it.
  void expectFaults(const std::function<std::vector<Fault>(const Loader&)>& faultsOf) {
    for (const Loader& loader : kLoaders) {
      SCOPED_TRACE(loader.name);
      // The faults are asked for once per loader, just before its loads, so the function can first
      // write files in that loader's format.
      for (const Fault& fault : faultsOf(loader)) {
        const TTError error = loader.load(fault.path);
        EXPECT_EQ(error.errorID(), fault.id) << fault;
        EXPECT_EQ(error.errorMsg(), fault.message) << fault;
      }
    }
  }

  const std::string path_ = ::testing::TempDir() + "loader_faults_test_" + std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(LoaderFaultsTest, EveryLoaderRefusesTheSameFaultWithTheSameIdAndWords) {
  // A path to the directory itself. It can be opened, and it is the read that fails, hence "read
  // error" and not "cannot open".
  const std::string folder = ::testing::TempDir() + ".";
  // One byte over the limit of 65536.
  const std::string longLine(LineReader::kMaxLineBytes + 1, '7');
  const std::string missing = path_ + ".missing";
  const std::string longFile = path_ + ".long";
  const std::string badFile = path_ + ".bad";
  expectFaults([&](const Loader& loader) {
    std::ofstream(longFile, std::ios::binary | std::ios::trunc) << loader.firstLine + longLine + "\n";
    std::ofstream(badFile, std::ios::binary | std::ios::trunc) << loader.firstLine + loader.badLine;
    // /dev/zero has neither a line end nor an end, so a loader must stop at the limit instead of
    // reading on for a newline.
    return std::vector<Fault>{
        {"missing", missing, 1, missing + ": cannot open the file: No such file or directory"},
        {"a directory", folder, 1, folder + ": read error: Is a directory"},
        {"no end of line", "/dev/zero", 2, "/dev/zero:1: line longer than 65536 bytes"},
        {"over-long line", longFile, 2, longFile + ":2: line longer than 65536 bytes"},
        {"bad line", badFile, 2, badFile + ":2: " + loader.reason},
    };
  });
  ::unlink(longFile.c_str());
  ::unlink(badFile.c_str());
}

// A refused line's text is quoted as plain text on one line, cut when long:
// a terminal's escape sequence in a file does not reach the terminal.
TEST_F(LoaderFaultsTest, EveryLoaderShowsTheTextItQuotesEscapedAndCut) {
  // Long enough to be cut when quoted, yet under the line limit, so the line is read and refused
  // for its kind. The message keeps 200 of its bytes and tells the full count.
  const std::string longKind(60000, 'k');
  const struct {
    const char* name;
    // Control bytes come back as \x and two hex digits: the escape 033 as \x1B, \a as \x07. The
    // closures text is split after \x01 because the "a" that follows would otherwise be read as
    // another hex digit.
    std::string text;
    std::string reason;  // of line 2
    std::function<TTError(const std::string& path)> load;
  } cases[] = {
      {"registry", "stock,1,SH,600000\nstock\033[2J,1,SH,600000\n",
       "unknown kind 'stock\\x1B[2J' (expected stock or option)", kLoaders[0].load},
      {"registry, long", "stock,1,SH,600000\n" + longKind + ",1,SH,600000\n",
       "unknown kind '" + longKind.substr(0, 200) + "... (60,000 bytes)' (expected stock or option)", kLoaders[0].load},
      {"details", "market,code,tradeUnit\nSH,600000,5\033\n", "tradeUnit: '5\\x1B' is not a 32-bit integer",
       kLoaders[1].load},
      {"calendar", "2024-01-02\n2024-01-0\a\n", "not a real date of the form YYYY-MM-DD: '2024-01-0\\x07'",
       kLoaders[3].load},
      {"closures",
       "first,last,standing,reason,notice\n2024-02-09,2024-02-16,offici\x01"
       "al,a,b\n",
       "standing 'offici\\x01al' is neither official nor provisional", kLoaders[4].load},
  };
  for (const auto& c : cases) {
    const TTError error = c.load(write(c.text));
    EXPECT_EQ(error.errorID(), 2) << c.name;
    EXPECT_EQ(error.errorMsg(), path_ + ":2: " + c.reason) << c.name;
  }
}

TEST_F(LoaderFaultsTest, AFileThatCannotBeOpenedIsRefusedWithTheSystemsReason) {
  const std::string loop = path_ + ".loop";
  // A link that points to itself never resolves, so opening it fails with the system's loop error.
  ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
  const std::string locked = write("");
  // Without permission bits the open fails for an ordinary user. The file can still be removed, as
  // that depends on its directory.
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  // The superuser opens the file in spite of its mode, so that fault is left out when the test
  // runs as root.
  const bool rootReadsAnything = ::geteuid() == 0;
  // These faults come before any content is read, so they are the same for each loader and the
  // argument is not used.
  expectFaults([&](const Loader&) {
    std::vector<Fault> faults{
        {"a symbolic-link loop", loop, 1, loop + ": cannot open the file: Too many levels of symbolic links"}};
    if (!rootReadsAnything) {
      faults.push_back({"unreadable", locked, 1, locked + ": cannot open the file: Permission denied"});
    }
    return faults;
  });
  ::unlink(loop.c_str());
}

// A text of 2^31 lines is too slow for a test; the counters' type is what
// would wrap (to -2147483646 after 2^31 blank lines and a bad one).
TEST(LineNumberTest, LineCountersHoldSixtyFourBits) {
  std::istringstream in("x\n");
  LineReader lines(in, "in");
  // Shares the stream with the line reader but never reads from it; it is here only for the type
  // of its counter.
  CsvReader records(in, "in");
  using LineCounter = decltype(lines.lineNumber());
  using RecordCounter = decltype(records.lineNumber());
  // A 32-bit counter would fail here, as its largest value is 2147483647.
  EXPECT_GE(std::numeric_limits<LineCounter>::max(), std::numeric_limits<std::int64_t>::max());
  EXPECT_GE(std::numeric_limits<RecordCounter>::max(), std::numeric_limits<std::int64_t>::max());
  std::string line;
  ASSERT_TRUE(lines.next(line));
  // The count starts at 1 with the first line read.
  EXPECT_EQ(lines.lineNumber(), 1);
}

TEST_F(LoaderFaultsTest, RegistryTypesAreAnOptionalMinusAndDecimalDigits) {
  const struct {
    // A std::string, because one field holds a NUL. As a C string "5\0junk" would end after the 5
    // and be accepted.
    std::string field;
    // The two ends of the 32-bit range are accepted and 2147483648, one past the upper end, is
    // refused. A plus sign, a hex prefix, a decimal point and a lone minus are refused too, and a
    // vertical tab is not trimmed as a blank.
    bool accepted;
  } cases[] = {
      {"5", true},          {"-5", true},          {" 5 ", true},  // blanks around a field are trimmed
      {"2147483647", true}, {"-2147483648", true}, {"5\0junk"s, false}, {"\v7", false},        {"+5", false},
      {"0x10", false},      {"5 5", false},        {"-", false},        {"2147483648", false}, {"5.0", false},
  };
  for (const auto& c : cases) {
    // A new registry for each field, so no load meets rows from the one before.
    StockTypeCenter registry;
    const TTError error = registry.load(write("stock," + c.field + ",SH,600000\n"));
    EXPECT_EQ(error.isSuccess(), c.accepted) << c.field << ": " << error.errorMsg();
    if (!c.accepted) {
      // Only the start of the message is compared, up to the opening quote, because the field may
      // be shown escaped after it.
      EXPECT_EQ(error.errorMsg().find(path_ + ":1: registry type '"), 0u) << error.errorMsg();
    }
  }
}

TEST_F(LoaderFaultsTest, DetailFieldsAreTrimmedAsRegistryFieldsAre) {
  MemoryDataCenter center;
  // Mixes blanks and a tab around the fields and ends the row with CR LF, so the CR must go before
  // the last field is read as a number.
  const TTError error = center.load(write("market,code,tradeUnit\n SH\t, 600000 , 5 \r\n"));
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  const auto detail = center.getInstrumentDetail("SH", "600000");
  // The lookup uses the bare code: had the blank stayed in the market, the instrument would be
  // stored under another key and not be found.
  ASSERT_NE(detail, nullptr) << "' SH' keeps no blank";
  EXPECT_EQ(detail->tradeUnit, 5) << "an unquoted ' 5 ' is the field '5'";
}

}  // namespace
}  // namespace ttservice
