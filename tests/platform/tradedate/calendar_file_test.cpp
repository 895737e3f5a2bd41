// The lines of a calendar file as the calendar loaders read them, given their
// line numbers directly: a file needs no 2^31 lines to name a line beyond them.
#include "tttradedate/calendar_file.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ttservice {
namespace {

// Feeds lines straight to readCalendarLine, which gathers them in a CalendarFile, and then lets
// finishCalendarFile judge the whole. Both return an empty string when all is well and the fault's
// text otherwise. A fault that shows at the line in hand, such as a repeated date or a malformed
// count, is returned at once and without the file's name. One that needs the whole file, such as a
// date outside the span or a wrong count, comes from finishCalendarFile, which therefore has to
// run after the last line.
const std::int64_t kFarLine = (std::int64_t{1} << 31) + 5;  // 2147483653

TEST(CalendarFileTest, ReadsDatesAndTheSpanComment) {
  CalendarFile file;
  EXPECT_EQ(readCalendarLine("# official: 2024-01-02 to 2024-01-31", 1, "official", file), "");
  EXPECT_EQ(readCalendarLine("2024-01-02  # a Tuesday", 2, "official", file), "");
  EXPECT_EQ(readCalendarLine("", 3, "official", file), "");
  EXPECT_EQ(readCalendarLine("2024-01-03", 4, "official", file), "");
  EXPECT_EQ(finishCalendarFile("calendar.txt", "official", file), "");
  // Dates are kept as decimal numbers: 2024 * 10000 + 1 * 100 + 2 = 20240102. The comment and the
  // blank line add none.
  EXPECT_EQ(file.dates, (std::vector<int>{20240102, 20240103}));
  EXPECT_TRUE(file.spanGiven);
  EXPECT_EQ(file.span.first, 20240102);
  EXPECT_EQ(file.span.last, 20240131);
}

TEST(CalendarFileTest, ADuplicateNamesTheFirstLineBeyond2To31) {
  CalendarFile file;
  // Held in a 32-bit int, this line number would wrap to -2147483643, and the message for the
  // duplicate would show that.
  EXPECT_EQ(readCalendarLine("2024-01-02", kFarLine, "official", file), "");
  EXPECT_EQ(readCalendarLine("2024-01-02", kFarLine + 4, "official", file),
            "date already listed on line 2147483653: '2024-01-02'");
}

TEST(CalendarFileTest, ADateOutsideTheSpanNamesItsLineBeyond2To31) {
  CalendarFile file;
  EXPECT_EQ(readCalendarLine("# official: 2024-01-02 to 2024-01-31", 1, "official", file), "");
  // Accepted here although the span is already known: dates are held against it only in
  // finishCalendarFile, which is why the date's line number has to be remembered until then.
  EXPECT_EQ(readCalendarLine("2024-02-01", kFarLine, "official", file), "");
  EXPECT_EQ(finishCalendarFile("calendar.txt", "official", file),
            "calendar.txt:2147483653: 2024-02-01 lies outside the official span 2024-01-02 to 2024-01-31");
}

// What the dates comment declares, against what the file holds.
TEST(CalendarFileTest, AFileHoldsTheDatesItDeclaresOrIsRefusedNamingWhatItLacks) {
  const std::string kSpan = "# official: 2024-01-01 to 2024-01-31";
  // With no span given, the message takes its range from the dates listed: 1250 declared and one
  // found gives "from 2024-01-02 to 2024-01-02" and 1250 - 1 = 1,249 missing. With neither a span
  // nor dates the range is left out.
  const struct {
    std::vector<std::string> lines;
    std::string fault;  // of the line refused, or of finishCalendarFile
  } cases[] = {
      {{kSpan, "# official dates: 2", "2024-01-02", "2024-01-03"}, ""},
      {{kSpan, "2024-01-02"}, ""},  // declares nothing: read as before
      {{"#official dates:   1  ", "2024-01-02"}, ""},
      {{"# provisional dates: 5", "2024-01-02"}, ""},  // another file's key
      {{kSpan, "# official dates: 3", "2024-01-02", "2024-01-03"},
       "calendar.txt: declares 3 dates from 2024-01-01 to 2024-01-31; has 2, the last 2024-01-03: 1 is missing (is "
       "the file cut short?)"},
      {{"# official dates: 1250", "2024-01-02"},
       "calendar.txt: declares 1,250 dates from 2024-01-02 to 2024-01-02; has 1, the last 2024-01-02: 1,249 are "
       "missing (is the file cut short?)"},
      {{"# official dates: 2"}, "calendar.txt: declares 2 dates; has 0: 2 are missing (is the file cut short?)"},
      {{kSpan, "# official dates: 1", "2024-01-02", "2024-01-03"},
       "calendar.txt: declares 1 date from 2024-01-01 to 2024-01-31; has 2: 1 more than it declares"},
      {{"# official dates: 2", "# official dates: 2"}, "the official dates are declared twice"},
      {{"# official dates: two"}, "not a count of the form '# official dates: N': '# official dates: two'"},
      {{"# official dates: -1"}, "not a count of the form '# official dates: N': '# official dates: -1'"},
      {{"# official dates: 1234567890"},
       "not a count of the form '# official dates: N': '# official dates: 1234567890'"},
  };
  for (const auto& c : cases) {
    CalendarFile file;
    std::string fault;
    // Stops at the first refused line, so an expected fault is always the earliest one; n + 1
    // because lines count from 1.
    for (std::size_t n = 0; n < c.lines.size() && fault.empty(); ++n) {
      fault = readCalendarLine(c.lines[n], static_cast<std::int64_t>(n + 1), "official", file);
    }
    if (fault.empty()) fault = finishCalendarFile("calendar.txt", "official", file);
    EXPECT_EQ(fault, c.fault) << c.lines.back();
  }
}

}  // namespace
}  // namespace ttservice
