// The lines of a calendar file as TradeCalendar::load reads them, given their
// line numbers directly: a file needs no 2^31 lines to name a line beyond them.
#include "calendar/calendar_file.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_days.h"

namespace ttservice {
namespace {

using namespace test_days;  // NOLINT(google-build-using-namespace): the tables' days

// Does not fit a signed 32-bit integer: cut to one it would turn into -2147483643, and the
// messages below would show that.
const std::int64_t kFarLine = (std::int64_t{1} << 31) + 5;  // 2147483653

// One CalendarFile gathers the results of the calls, and an empty string means no fault. The blank
// third line is accepted and adds no date.
TEST(CalendarFileTest, ReadsDatesAndTheSpanComment) {
  CalendarFile file;
  EXPECT_EQ(readCalendarLine("# official: 2024-01-02 to 2024-01-31", 1, "official", file), "");
  EXPECT_EQ(readCalendarLine("2024-01-02  # a Tuesday", 2, "official", file), "");
  EXPECT_EQ(readCalendarLine("", 3, "official", file), "");
  EXPECT_EQ(readCalendarLine("2024-01-03", 4, "official", file), "");
  EXPECT_EQ(finishCalendarFile("calendar.txt", "official", file), "");
  EXPECT_EQ(file.dates, days({20240102, 20240103}));
  EXPECT_TRUE(file.spanGiven);
  EXPECT_EQ(file.span->first, day(20240102));
  EXPECT_EQ(file.span->last, day(20240131));
}

TEST(CalendarFileTest, ADuplicateNamesTheFirstLineBeyond2To31) {
  CalendarFile file;
  EXPECT_EQ(readCalendarLine("2024-01-02", kFarLine, "official", file), "");
  EXPECT_EQ(readCalendarLine("2024-01-02", kFarLine + 4, "official", file),
            "date already listed on line 2147483653: '2024-01-02'");
}

TEST(CalendarFileTest, ADateOutsideTheSpanNamesItsLineBeyond2To31) {
  CalendarFile file;
  EXPECT_EQ(readCalendarLine("# official: 2024-01-02 to 2024-01-31", 1, "official", file), "");
  // Reading accepts the date although the span is already known. The span is checked in
  // finishCalendarFile, which adds the path and the line itself.
  EXPECT_EQ(readCalendarLine("2024-02-01", kFarLine, "official", file), "");
  EXPECT_EQ(finishCalendarFile("calendar.txt", "official", file),
            "calendar.txt:2147483653: 2024-02-01 lies outside the official span 2024-01-02 to 2024-01-31");
}

}  // namespace
}  // namespace ttservice
