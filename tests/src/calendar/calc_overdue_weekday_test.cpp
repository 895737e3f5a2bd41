// The calculator with no trade dates loaded: repo terms, the weekday rule,
// today's date, and the errors of a bad trade date.
#include <stdexcept>
#include <string>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/lexical_cast.hpp>
#include <gmock/gmock.h>

#include "calendar_fixture.h"

namespace ttservice {
namespace {

// 2030-01-07 is a Monday; 91 and 182 days later are Mondays too.
TEST_F(CalcOverdueTest, RepoTermsFromAMonday) {
  // clang-format off
  const struct {
    const char* market;
    const char* code;
    int days;
  } cases[] = {
      {"SH", "204001", 1},   {"SH", "204002", 2},   {"SH", "204003", 3},
      {"SH", "204004", 6},  // ends on Friday, returned on Monday
      {"SH", "204007", 7},   {"SH", "204014", 14},  {"SH", "204028", 28},
      {"SH", "204091", 91},  {"SZ", "131805", 91},  {"SH", "204182", 182}, {"SZ", "131806", 182},
      {"SZ", "204091", 0},   {"SH", "131805", 0},   {"SZ", "204182", 0},   {"SH", "131806", 0},
      {"SZ", "204001", 0},   {"sh", "204091", 0},   {"SH", "600000", 0},   {"", "", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(daysOf(c.code, "20300107", c.market), c.days) << c.market << " " << c.code;
  }
}

TEST_F(CalcOverdueTest, FirstRegistryTypeThatHoldsWins) {
  StockTypeCenter* registry = CSingletonT<StockTypeCenter>::instance();
  registry->add(100046, "SH", "204001");  // also 100040: the 1-day term is asked first
  registry->add(100044, "SH", "204091");  // a registry type beats the literal code
  EXPECT_EQ(daysOf("204001", "20300107"), 1);
  EXPECT_EQ(daysOf("204091", "20300107"), 7);
}

TEST_F(CalcOverdueTest, WeekdayRuleExamples) {
  const struct {
    const char* code;
    const char* tradeDate;
    int days;
  } cases[] = {
      {kRepo1Day, "20300103", 3},  // Thursday: returned on Monday
      {kRepo1Day, "20300104", 1},  // Friday: starts and ends after the weekend
      {kRepo1Day, "20300107", 1},  // Monday
      {kRepo7Day, "20300107", 7},  // Monday to Monday
      {kRepo1Day, "20300105", 1},  // Saturday: settles Monday, returns Tuesday
      {kRepo1Day, "20240229", 3},  // leap day, a Thursday
  };
  for (const auto& c : cases) EXPECT_EQ(daysOf(c.code, c.tradeDate), c.days) << c.code << " " << c.tradeDate;
}

TEST_F(CalcOverdueTest, NoRepoAnswersZeroWithoutReadingTheDate) {
  for (const char* tradeDate : {"20240230", "2024AB31", "", "garbage"}) {
    EXPECT_EQ(daysOf("600000", tradeDate), 0) << tradeDate;
    EXPECT_EQ(daysOf("204091", tradeDate, "SZ"), 0) << tradeDate;
  }
}

std::string compactToday() { return boost::gregorian::to_iso_string(boost::gregorian::day_clock::local_day()); }

// Any text that is not eight characters long, YYYY-MM-DD included, means today.
TEST_F(CalcOverdueTest, OtherLengthsMeanToday) {
  for (const char* tradeDate : {"", "2024-01-02", "2024010", "202401021", "today"}) {
    for (const char* code : {kRepo1Day, kRepo7Day}) {
      std::string today;
      int days = 0;
      do {  // ask again should the day change between the two readings
        today = compactToday();
        days = daysOf(code, tradeDate);
      } while (today != compactToday());
      EXPECT_EQ(days, daysOf(code, today)) << "'" << tradeDate << "' " << code;
    }
  }
}

// Each part of YYYYMMDD is decimal digits only: no sign, no blank.
TEST_F(CalcOverdueTest, PartThatIsNotANumberRaisesConversionError) {
  for (const char* tradeDate :
       {"2024013a", "x0240131", "2024+101", "2024-1-1", "2024 101", "-0240101", "2024\t101", "20240\xef\xbc\x91"}) {
    EXPECT_THROW(daysOf(kRepo1Day, tradeDate), boost::bad_lexical_cast) << tradeDate;
  }
}

TEST_F(CalcOverdueTest, ImpossibleDateRaisesRangeError) {
  const struct {
    const char* tradeDate;
    const char* kind;
  } cases[] = {
      {"20240230", "day"},   {"20230229", "day"},   {"20240431", "day"},  {"20240100", "day"},  {"20240132", "day"},
      {"20241301", "month"}, {"20240001", "month"}, {"00000101", "year"}, {"13991231", "year"},
  };
  for (const auto& c : cases) {
    try {
      daysOf(kRepo1Day, c.tradeDate);
      ADD_FAILURE() << c.tradeDate << " was accepted";
    } catch (const boost::gregorian::bad_day_of_month&) {
      EXPECT_STREQ(c.kind, "day") << c.tradeDate;
    } catch (const boost::gregorian::bad_month&) {
      EXPECT_STREQ(c.kind, "month") << c.tradeDate;
    } catch (const boost::gregorian::bad_year&) {
      EXPECT_STREQ(c.kind, "year") << c.tradeDate;
    }
  }
}

// A working day past 9999-12-31, the last day the date library represents,
// is reported as such, not as a trade date that does not exist.
TEST_F(CalcOverdueTest, SteppingPastTheLastRepresentableDayRaisesItsOwnRangeError) {
  const struct {
    const char* code;
    const char* tradeDate;
    const char* onlyLoadedDate;  // nullptr: the weekday rule
  } cases[] = {
      {kRepo1Day, "99991231", nullptr},       // settles after the last day
      {kRepo1Day, "99991230", nullptr},       // returned after it
      {kRepo7Day, "99991228", nullptr},       // ends after it
      {kRepo1Day, "20240927", "9999-12-31"},  // every day before the only date is a holiday
      {kRepo1Day, "14000101", "9999-12-31"},
  };
  for (const auto& c : cases) {
    CSingletonT<SCalcOverdue>::release();
    if (c.onlyLoadedDate != nullptr) calc().initDateInfo(shanghaiDates({c.onlyLoadedDate}));
    try {
      daysOf(c.code, c.tradeDate);
      ADD_FAILURE() << c.tradeDate << " gave an answer";
    } catch (const std::out_of_range& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr("beyond 9999-12-31, the last date")) << c.tradeDate;
    }
  }
  CSingletonT<SCalcOverdue>::release();
  calc().initDateInfo(shanghaiDates({"9999-12-30"}));
  EXPECT_EQ(daysOf(kRepo1Day, "14000101"), 1) << "the last day itself is a Friday, worked by the weekday rule";
}

}  // namespace
}  // namespace ttservice
