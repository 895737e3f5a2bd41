// The calculator over loaded trade dates: unlisted days inside the range are
// holidays, listed days are worked, and the weekday rule holds after it.
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "calendar_fixture.h"

namespace ttservice {
namespace {

// January 2024 with Wednesday the 10th left out and Saturday the 13th worked.
// Monday the 15th comes from another market's record: the calendar is the
// union of every record. A record whose date is not set and an empty pointer
// contribute nothing.
SCalcOverdue::TradeDateInfoMap januaryWeek() {
  SCalcOverdue::TradeDateInfoMap map =
      shanghaiDates({"2024-01-08", "2024-01-09", "2024-01-11", "2024-01-12", "2024-01-13", "2024-01-16"});
  map["SZ:2024-01-15"] = boost::make_shared<CMarketTradeDateInfo>("SZ", "2024-01-15");
  auto unset = boost::make_shared<CMarketTradeDateInfo>("SH", "2024-01-10");
  unset->clearTradeDate();
  map["SH:2024-01-10"] = unset;
  map["SH:empty"] = boost::shared_ptr<CMarketTradeDateInfo>();
  return map;
}

struct DaysCase {
  const char* code;
  const char* tradeDate;
  int days;
  const char* why;
};

TEST_F(CalcOverdueTest, LoadedDatesDecideInsideTheirRange) {
  calc().initDateInfo(januaryWeek());
  const DaysCase cases[] = {
      {kRepo2Day, "20240108", 3, "ends on the missing Wednesday, moves to Thursday"},
      {kRepo1Day, "20240109", 1, "settles Thursday, returns Friday"},
      {kRepo1Day, "20240112", 2, "the listed Saturday is worked, Sunday is not"},
      {kRepo1Day, "20240116", 1, "after the latest date: Wednesday and Thursday by weekday"},
      {kRepo1Day, "20240118", 3, "after the latest date: Thursday to Monday"},
      {kRepo2Day, "20240102", 1, "before the earliest date every day is a holiday"},
      {kRepo7Day, "20240102", 3, "first settlement on the earliest date, return skips Wednesday"},
  };
  for (const DaysCase& c : cases)
    EXPECT_EQ(daysOf(c.code, c.tradeDate), c.days) << c.code << " " << c.tradeDate << ": " << c.why;
}

TEST_F(CalcOverdueTest, SampleCalendarAroundLongHolidays) {
  calc().initDateInfo(sampleCalendar());
  const DaysCase cases[] = {
      {kRepo1Day, "20240927", 8, "Friday before the National Day week: returned on 8 October"},
      {kRepo1Day, "20240930", 1, "Monday before it: both ends on 8 and 9 October"},
      {kRepo7Day, "20240930", 1, "a week-long repo spans nothing but the holiday"},
      {kRepo7Day, "20240926", 12, "from 27 September to 9 October"},
      {kRepo1Day, "20240208", 1, "Spring Festival 2024: closed from 9 to 18 February"},
      {kRepo1Day, "20240928", 8, "make-up Sunday 29 September is no trade date either"},
      {kRepo1Day, "20261231", 3, "after the calendar New Year's Day counts as a weekday"},
  };
  for (const DaysCase& c : cases)
    EXPECT_EQ(daysOf(c.code, c.tradeDate), c.days) << c.code << " " << c.tradeDate << ": " << c.why;
}

TEST_F(CalcOverdueTest, OnlyTheFirstLoadCounts) {
  calc().initDateInfo(januaryWeek());
  calc().initDateInfo(shanghaiDates({"2024-01-10", "2024-01-14", "2025-12-31"}));
  calc().initDateInfo(SCalcOverdue::TradeDateInfoMap());
  EXPECT_EQ(daysOf(kRepo2Day, "20240108"), 3);
  EXPECT_EQ(daysOf(kRepo1Day, "20240112"), 2);
  EXPECT_EQ(daysOf(kRepo1Day, "20240116"), 1);
}

TEST_F(CalcOverdueTest, AnEmptyFirstLoadKeepsTheWeekdayRuleForGood) {
  calc().initDateInfo(SCalcOverdue::TradeDateInfoMap());
  calc().initDateInfo(januaryWeek());
  EXPECT_EQ(daysOf(kRepo1Day, "20240112"), 1);
}

TEST_F(CalcOverdueTest, ReleaseGivesAFreshUnloadedCalculator) {
  calc().initDateInfo(januaryWeek());
  ASSERT_EQ(daysOf(kRepo1Day, "20240112"), 2);
  CSingletonT<SCalcOverdue>::release();
  EXPECT_EQ(daysOf(kRepo1Day, "20240112"), 1);
  calc().initDateInfo(januaryWeek());
  EXPECT_EQ(daysOf(kRepo1Day, "20240112"), 2);
}

TEST_F(CalcOverdueTest, BadTradeDateLeavesTheCalendarAsItWas) {
  calc().initDateInfo(januaryWeek());
  EXPECT_THROW(daysOf(kRepo1Day, "20240230"), std::out_of_range);
  EXPECT_THROW(daysOf(kRepo1Day, "2024011x"), boost::bad_lexical_cast);
  EXPECT_EQ(daysOf(kRepo2Day, "20240108"), 3);
  EXPECT_EQ(daysOf(kRepo1Day, "20240112"), 2);
  EXPECT_EQ(daysOf(kRepo1Day, "20240116"), 1);
}

// Texts that are not YYYY-MM-DD never match a day. Both sort after every
// "2024-MM-DD" text, so all of 2024 is a holiday; 2025 follows the weekday rule.
TEST_F(CalcOverdueTest, MalformedLoadedTextsMatchNoDay) {
  calc().initDateInfo(shanghaiDates({"2024/01/09", "20240110"}));
  EXPECT_EQ(daysOf(kRepo1Day, "20241226"), 1);  // both ends in 2025: 1 and 2 January
  EXPECT_EQ(daysOf(kRepo1Day, "20250102"), 3);
}

}  // namespace
}  // namespace ttservice
