// CalendarDay against the date library: every day of the range converts both
// ways and has the library's weekday; what names no day is refused.
#include "ttservice/calendar_day.h"

#include <climits>
#include <cstdint>
#include <sstream>
#include <type_traits>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

namespace ttservice {
namespace {

// Day number 0. Subtracting it from a library date gives the number that dayNumber() has to match.
const boost::gregorian::date kEpoch(1970, 1, 1);

// Packs a library date into YYYYMMDD: 29 February 2024 gives 20240000 + 200 + 29 = 20240229.
int ymdOf(const boost::gregorian::date& date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

// Swapping a YYYYMMDD and a day number must not compile: no conversion from
// or to an integer.
static_assert(!std::is_convertible_v<int, CalendarDay> && !std::is_convertible_v<CalendarDay, int>);
// Convertibility covers implicit conversions only; this rules out explicit ones too, so a number
// has to go through a factory that says what it means, such as fromYmd or fromDayNumber.
static_assert(!std::is_constructible_v<CalendarDay, int> && !std::is_constructible_v<int, CalendarDay>);
static_assert(std::is_trivially_copyable_v<CalendarDay> && sizeof(CalendarDay) == sizeof(std::int32_t));

// Walks a CalendarDay and a library date side by side, so a wrong step in either shows on the day
// it happens.
TEST(CalendarDayTest, EveryDayOfTheRangeAgreesWithTheDateLibrary) {
  const boost::gregorian::date first(1400, 1, 1);
  const boost::gregorian::date last(9999, 12, 31);
  ASSERT_EQ(CalendarDay::first().dayNumber(), (first - kEpoch).days());
  ASSERT_EQ(CalendarDay::last().dayNumber(), (last - kEpoch).days());
  CalendarDay day = CalendarDay::first();
  for (boost::gregorian::date date = first; date <= last; date += boost::gregorian::days(1)) {
    const int ymd = ymdOf(date);
    // One failure names the day and stops: a fault would repeat for days on end.
    ASSERT_EQ(day.ymd(), ymd);
    ASSERT_EQ(CalendarDay::fromYmd(ymd), day) << ymd;
    ASSERT_EQ(CalendarDay::fromDayNumber(day.dayNumber()), day) << ymd;
    // The shift makes Monday 0 and Sunday 6: the library's Sunday 0 becomes (0 + 6) % 7 = 6, its
    // Monday 1 becomes 0.
    ASSERT_EQ(static_cast<int>(day.weekday()), (date.day_of_week() + 6) % 7) << ymd;  // the library's Sunday is 0
    ASSERT_EQ(day.isWeekend(), date.day_of_week() == 0 || date.day_of_week() == 6) << ymd;
    // The last day has no successor in the range, so only the library date steps on, which ends
    // the loop.
    if (day != CalendarDay::last()) ++day;
  }
  EXPECT_EQ(CalendarDay::fromIso("2024-02-29")->iso(), "2024-02-29");
  EXPECT_EQ(CalendarDay::fromIso(CalendarDay::first().iso()), CalendarDay::first());
  EXPECT_EQ(CalendarDay::fromIso(CalendarDay::last().iso()), CalendarDay::last());
}

TEST(CalendarDayTest, RefusesWhatNamesNoDayOfTheRange) {
  for (const int ymd :
       {0, -1, 20240230, 20230229, 19000229, 20241301, 20240100, 13991231, 100000101, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(CalendarDay::fromYmd(ymd)) << ymd;
  }
  EXPECT_TRUE(CalendarDay::fromYmd(20000229)) << "2000 is a leap year, 1900 is not";
  // The 64-bit extremes catch a number cut to 32 bits before its range check: INT64_MIN would
  // become 0 and INT64_MAX would become -1, both valid days around 1970-01-01.
  for (const std::int64_t number :
       {std::int64_t{CalendarDay::first().dayNumber()} - 1, std::int64_t{CalendarDay::last().dayNumber()} + 1,
        std::int64_t{INT32_MIN}, std::int64_t{INT64_MIN}, std::int64_t{INT64_MAX}}) {
    EXPECT_FALSE(CalendarDay::fromDayNumber(number)) << number;
  }
  for (const char* text : {"", "2024-02-30", "20240102", "2024-1-02", " 2024-01-02", "2024-01-02 ", "+024-01-02",
                           "2024/01/02", "1399-12-31", "2024-01-0x"}) {
    EXPECT_FALSE(CalendarDay::fromIso(text)) << "'" << text << "'";
  }
  EXPECT_FALSE(CalendarDay::fromCivil(2024, 0, 1));
  EXPECT_FALSE(CalendarDay::fromCivil(2024, 4, 31));
  EXPECT_FALSE(CalendarDay::fromCivil(10000, 1, 1));
}

TEST(CalendarDayTest, StepsSubtractsAndCompares) {
  const CalendarDay leapDay = *CalendarDay::fromYmd(20240229);
  EXPECT_EQ((leapDay + 1).ymd(), 20240301);
  // 29 February is day 31 + 29 = 60 of 2024, so 60 days back is the last day of 2023.
  EXPECT_EQ((leapDay - 60).ymd(), 20231231);
  // 2024 has 366 days: 306 remain after day 60, and one more reaches 1 January 2025.
  EXPECT_EQ(*CalendarDay::fromYmd(20250101) - leapDay, 307);
  EXPECT_EQ(leapDay - *CalendarDay::fromYmd(20250101), -307);
  EXPECT_LT(leapDay, leapDay + 1);
  EXPECT_EQ(leapDay.plusDays(366)->ymd(), 20250301);
  EXPECT_FALSE(CalendarDay::last().plusDays(1));
  EXPECT_FALSE(CalendarDay::first().plusDays(-1));
  // Cut to 32 bits this count would be -1 and give 28 February, so the refusal shows that the full
  // width is checked.
  EXPECT_FALSE(leapDay.plusDays(INT64_MAX / 2));
  EXPECT_EQ(leapDay.year(), 2024);
  EXPECT_EQ(leapDay.civil().month, 2);
  EXPECT_EQ(CalendarDay().ymd(), 19700101) << "a default day is day 0";
  std::ostringstream written;
  written << leapDay;
  EXPECT_EQ(written.str(), "2024-02-29");
}

}  // namespace
}  // namespace ttservice
