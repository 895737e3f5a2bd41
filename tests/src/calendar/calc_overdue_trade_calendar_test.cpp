// SCalcOverdue over a TradeCalendar handed in: replacement, the standing of a
// count, "today" by the platform clock, and what replaced calendars cost.
#include <atomic>
#include <cstdint>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "calendar_days.h"
#include "calendar_fixture.h"
#include "local_noon.h"
#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

using namespace test_days;  // NOLINT(google-build-using-namespace): the tables' days

// December 2026 official (Christmas a holiday), January 2027 provisional (New Year a holiday).
boost::shared_ptr<const TradeCalendar> yearEndCalendar() {
  return TradeCalendar::build(days({20261228, 20261229, 20261230, 20261231}), span(20261228, 20261231),
                              days({20270104, 20270105, 20270106}), span(20270101, 20270106));
}

TEST_F(CalcOverdueTest, AHandedInCalendarReplacesTheOneInUse) {
  SCalcOverdue* const calculator = &calc();
  ASSERT_TRUE(calc().tradeCalendar());
  EXPECT_FALSE(calc().tradeCalendar()->knownSpan()) << "empty before anything is handed in";
  EXPECT_EQ(daysOf(kRepo1Day, "20261231"), 3) << "weekday rule: settles Friday 1 January 2027, returns Monday";

  const auto calendar = yearEndCalendar();
  calc().setTradeCalendar(calendar);
  EXPECT_EQ(calc().tradeCalendar(), calendar);
  EXPECT_EQ(daysOf(kRepo1Day, "20261231"), 1) << "1 January 2027 is a holiday: settles Monday 4th, returns 5th";

  calc().initDateInfo(shanghaiDates({"2026-12-31", "2027-01-01"}));
  EXPECT_EQ(calc().tradeCalendar(), calendar) << "initDateInfo loads nothing once a calendar was handed in";

  calc().setTradeCalendar(nullptr);
  EXPECT_FALSE(calc().tradeCalendar()->knownSpan());
  EXPECT_EQ(daysOf(kRepo1Day, "20261231"), 3);
  EXPECT_EQ(&calc(), calculator) << "the object a host keeps stays the one in use";
}

TEST_F(CalcOverdueTest, CapOccupationDaysTellsWhatTheCountRestsOn) {
  calc().setTradeCalendar(yearEndCalendar());
  const struct {
    const char* code;
    int tradeDate;
    int days;
    DayStanding standing;
  } cases[] = {
      {kRepo1Day, 20261228, 1, DayStanding::kOfficial},     // settles 29th, returns 30th
      {kRepo1Day, 20261229, 1, DayStanding::kOfficial},     // returns 31st, the last official day
      {kRepo1Day, 20261230, 4, DayStanding::kProvisional},  // settles 31st, returns Monday 4 January
      {kRepo1Day, 20261231, 1, DayStanding::kProvisional},  // returns into 2027
      {kRepo1Day, 20270104, 1, DayStanding::kProvisional},  // returns 6th, the last provisional day
      {kRepo1Day, 20270105, 1, DayStanding::kOutside},      // returns Thursday 7th, past the spans
      {kRepo1Day, 20261225, 1, DayStanding::kOutside},      // traded before the spans
      {kRepo7Day, 20261228, 7, DayStanding::kProvisional},  // settles 29th, expires 4 January, returns 5th
      {"600000", 20261228, 0, DayStanding::kOfficial},      // no repo
      {kRepo1Day, 99991231, 0, DayStanding::kOutside},      // would settle after 9999-12-31
  };
  for (const auto& c : cases) {
    const TradeCountAnswer answer = calc().capOccupationDays("SH", c.code, day(c.tradeDate));
    EXPECT_EQ(answer.count, c.days) << c.code << " " << c.tradeDate;
    EXPECT_STREQ(dayStandingName(answer.standing), dayStandingName(c.standing)) << c.code << " " << c.tradeDate;
    if (c.tradeDate != 99991231) {
      EXPECT_EQ(daysOf(c.code, formatDate(day(c.tradeDate))), c.days) << "the text form agrees";
    }
  }
  EXPECT_THROW(daysOf(kRepo1Day, "99991231"), std::out_of_range);
}

TEST_F(CalcOverdueTest, TodayIsThePlatformClocksDay) {
  calc().setTradeCalendar(yearEndCalendar());
  for (const int today : {20261231, 20261230, 20240927}) {
    utils::setFixedTime(static_cast<double>(localNoon(today)));
    for (const char* text : {"", "2026-12-31", "today"}) {
      EXPECT_EQ(daysOf(kRepo1Day, text), daysOf(kRepo1Day, formatDate(day(today)))) << today << " '" << text << "'";
    }
  }
  utils::setFixedTime(std::nullopt);
}

// Readers never see a mix of two calendars, and the replaced ones are freed
// once every reader has asked again, however many replacements there were.
TEST_F(CalcOverdueTest, ReplacementsArePickedUpWholeAndFreed) {
  // Thursday 4 January 2024: 3 days by the weekday rule; 1 when Friday 5th is a holiday.
  const auto withHoliday = [] {
    return TradeCalendar::build(days({20240104, 20240108, 20240109}), span(20240104, 20240109));
  };
  const int expected[] = {3, 1};
  std::atomic<bool> replacing{true};
  std::atomic<int> unexpected{0};
  std::atomic<int> askedAfterTheLast{0};
  const int threadCount = 4;
  std::atomic<bool> lastPublished{false};
  std::vector<std::thread> askers;
  for (int t = 0; t < threadCount; ++t) {
    askers.emplace_back([&] {
      while (replacing.load()) {
        const int days = daysOf(kRepo1Day, "20240104");
        if (days != expected[0] && days != expected[1]) unexpected.fetch_add(1);
      }
      while (!lastPublished.load()) std::this_thread::yield();
      if (daysOf(kRepo1Day, "20240104") != 3) unexpected.fetch_add(1);
      askedAfterTheLast.fetch_add(1);
      // Stay alive, holding whatever snapshot this thread has, until the main thread has looked.
      while (askedAfterTheLast.load() <= threadCount) std::this_thread::yield();
    });
  }
  std::vector<boost::weak_ptr<const TradeCalendar>> replaced;
  for (int i = 0; i < 2000; ++i) {
    // A new value each time, so that each replaced one can be watched.
    const auto fresh = i % 2 == 0 ? TradeCalendar::empty() : withHoliday();
    replaced.push_back(fresh);
    calc().setTradeCalendar(fresh);
  }
  replacing.store(false);
  calc().setTradeCalendar(TradeCalendar::empty());
  lastPublished.store(true);
  while (askedAfterTheLast.load() < threadCount) std::this_thread::yield();
  // The askers are alive, and each has asked since the last replacement.
  int alive = 0;
  for (const auto& old : replaced) alive += old.expired() ? 0 : 1;
  EXPECT_EQ(alive, 0);
  askedAfterTheLast.fetch_add(threadCount + 1);
  for (std::thread& asker : askers) asker.join();
  EXPECT_EQ(unexpected.load(), 0);
}

}  // namespace
}  // namespace ttservice
