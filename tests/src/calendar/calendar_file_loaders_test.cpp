// The two calendar loaders, the platform's loadTradeCalendar and the
// library's TradeCalendar::load, read one file alike: the same dates, and the
// same faults refused with the same id, message and line.
#include <unistd.h>

#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ttservice/trade_calendar.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/line_reader.h"

namespace ttservice {
namespace {

// What a loader made of a file: its error, and the trade dates a year.
struct Reading {
  TTError error;
  std::map<int, int> datesByYear;
};

// Counts what the map holds even when the loader reports an error. Since the faulty rows expect no
// dates, entries left behind by a failed load would fail the comparison.
Reading byPlatformLoader(const std::string& path) {
  MarketTradeDateMap map;
  Reading reading{loadTradeCalendar(path, "SH", map), {}};
  for (const auto& entry : map) ++reading.datesByYear[std::stoi(entry.second->getTradeDate().substr(0, 4))];
  return reading;
}

// The pointer starts null and is read only if the loader set it, so a refused file leaves
// datesByYear empty.
Reading byLibraryLoader(const std::string& path) {
  boost::shared_ptr<const TradeCalendar> calendar;
  Reading reading{TradeCalendar::load(path, "", calendar), {}};
  if (calendar) {
    for (const auto& year : calendar->yearCounts()) {
      // The platform reading has an entry only for years with a date, so a year counted as 0 is
      // left out here to keep the two maps comparable.
      if (year.second != 0) reading.datesByYear[year.first] = year.second;
    }
  }
  return reading;
}

// Each loader goes with the name that the trace prints, so a failing row tells which of the two
// disagreed.
const std::pair<const char*, Reading (*)(const std::string&)> kLoaders[] = {
    {"loadTradeCalendar", byPlatformLoader},
    {"TradeCalendar::load", byLibraryLoader},
};

// One file and the outcome that both loaders must give. The message leaves out the path, which is
// known only at run time.
struct FileCase {
  std::string text;
  int id;                          // 0: read
  std::string message;             // after the path
  std::map<int, int> datesByYear;  // when read
};

// Prints a row in a failure message. The text is cut to 80 characters because one row holds a line
// of more than 65536 bytes.
std::ostream& operator<<(std::ostream& out, const FileCase& c) {
  return out << "file '" << c.text.substr(0, 80) << "' id " << c.id << " message '" << c.message << "'";
}

// One byte over the limit. It is no date either, so the row using it also shows that the length
// fault is the one reported. It has to stay above kCases, which copies it during initialization:
// within one source file such objects are initialized in the order they are defined.
const std::string kOverLong(LineReader::kMaxLineBytes + 1, '7');
constexpr int kMalformed = load_errors::kFileMalformed;

// clang-format off
// One row a file: the columns line up so that the faults read as a list.
const FileCase kCases[] = {
    {"# official: 2024-01-01 to 2024-01-31\n2024-01-02\r\n  2024-01-03\t# a Wednesday\n\n2024-01-04", 0, "", {{2024, 3}}},
    {"", 0, "", {}},
    {"# a comment only\n", 0, "", {}},
    {"1400-01-01\n", 0, "", {{1400, 1}}},
    {"9999-12-31\n", 0, "", {{9999, 1}}},
    {"# provisional: 2024-01-01\n2024-01-02\n", 0, "", {{2024, 1}}},  // another span's comment is a comment
    {"2024-01-02\n2024-01-06\n", kMalformed, ":2: a weekend day is never a trade date: '2024-01-06'", {}},
    {"2024-01-07\n",             kMalformed, ":1: a weekend day is never a trade date: '2024-01-07'", {}},
    {"2024-01-02\n2024-1-03\n",  kMalformed, ":2: not a real date of the form YYYY-MM-DD: '2024-1-03'", {}},
    {"2024-02-30\n",             kMalformed, ":1: not a real date of the form YYYY-MM-DD: '2024-02-30'", {}},
    {"2023-02-29\n",             kMalformed, ":1: not a real date of the form YYYY-MM-DD: '2023-02-29'", {}},
    {"1399-12-31\n",             kMalformed, ":1: not a real date of the form YYYY-MM-DD: '1399-12-31'", {}},
    {"0000-01-01\n",             kMalformed, ":1: not a real date of the form YYYY-MM-DD: '0000-01-01'", {}},
    {"20240102\n",               kMalformed, ":1: not a real date of the form YYYY-MM-DD: '20240102'", {}},
    {"+024-01-02\n",             kMalformed, ":1: not a real date of the form YYYY-MM-DD: '+024-01-02'", {}},
    {"2024-01-02 2024-01-03\n",  kMalformed, ":1: not a real date of the form YYYY-MM-DD: '2024-01-02 2024-01-03'", {}},
    {"2024-01-02\n\n2024-01-02\n", kMalformed, ":3: date already listed on line 1: '2024-01-02'", {}},
    {"# official: 2024-01-02\n", kMalformed,
     ":1: not a span of the form '# official: YYYY-MM-DD to YYYY-MM-DD': '# official: 2024-01-02'", {}},
    {"# official: 2024-01-31 to 2024-01-01\n", kMalformed,
     ":1: not a span of the form '# official: YYYY-MM-DD to YYYY-MM-DD': '# official: 2024-01-31 to 2024-01-01'", {}},
    {"# official: 2024-01-01 to 2024-01-31\n# official: 2024-01-01 to 2024-01-31\n", kMalformed,
     ":2: the official span is given twice", {}},
    {"# official: 2024-01-01 to 2024-01-31\n2024-01-02\n2024-02-01\n", kMalformed,
     ":3: 2024-02-01 lies outside the official span 2024-01-01 to 2024-01-31", {}},
    {"2024-01-02\n" + kOverLong + "\n", kMalformed, ":2: line longer than 65536 bytes", {}},
};
// clang-format on

class CalendarFileLoadersTest : public ::testing::Test {
 protected:
  // Runs after a failed test as well, so the file does not stay behind in the temporary directory.
  void TearDown() override { ::unlink(path_.c_str()); }

  std::string write(const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a loader opens it. Binary mode keeps the \r\n of the first row as written, and
    // truncation lets every row reuse the one path.
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
    return path_;
  }

  // The process id keeps test processes that run at the same time from writing to each other's
  // file.
  const std::string path_ = ::testing::TempDir() + "calendar_file_loaders_" + std::to_string(::getpid()) + ".txt";
};

TEST_F(CalendarFileLoadersTest, BothLoadersReadAFileAlike) {
  for (const FileCase& c : kCases) {
    // Written once a row, so both loaders read the same bytes from the same path and their
    // messages can be compared in full.
    const std::string path = write(c.text);
    for (const auto& loader : kLoaders) {
      SCOPED_TRACE(loader.first);
      const Reading reading = loader.second(path);
      EXPECT_EQ(reading.error.errorID(), c.id) << c;
      // A file that is read must leave the message empty. A fault must give the path followed
      // directly by the row's text, as in path + ':2: ...', so the line number is checked too.
      EXPECT_EQ(reading.error.errorMsg(), c.id == 0 ? "" : path + c.message) << c;
      EXPECT_EQ(reading.datesByYear, c.datesByYear) << c;
    }
  }
}

}  // namespace
}  // namespace ttservice
