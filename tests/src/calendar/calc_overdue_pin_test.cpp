// readTradeCalendar's pin: the calendar a reader holds survives replacements
// on another thread, and goes once the pin has gone.
#include <atomic>
#include <optional>
#include <thread>

#include <boost/weak_ptr.hpp>

#include "calendar_days.h"
#include "calendar_fixture.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trade_calendar_pin.h"

namespace ttservice {
namespace {

using namespace test_days;  // NOLINT(google-build-using-namespace): the tables' days

// Friday 5 January 2024 a holiday: a 1-day repo traded on Thursday 4th counts
// 1 day over it, 3 by the weekday rule.
boost::shared_ptr<const TradeCalendar> withHoliday() {
  return TradeCalendar::build(days({20240104, 20240108, 20240109}), span(20240104, 20240109));
}

// The two threads take turns: each waits for the stage the other sets.
void waitFor(const std::atomic<int>& stage, int reached) {
  while (stage.load() < reached) std::this_thread::yield();
}

TEST_F(CalcOverdueTest, APinnedCalendarOutlivesReplacementsUntilThePinGoes) {
  calc().setTradeCalendar(withHoliday());
  const boost::weak_ptr<const TradeCalendar> pinned = calc().tradeCalendar();
  std::atomic<int> stage{0};
  std::atomic<int> wrong{0};
  const auto expect = [&](bool good) { wrong.fetch_add(good ? 0 : 1); };
  std::thread reader([&] {
    {
      std::optional<TradeCalendarPin> pin;
      pin.emplace(calc().readTradeCalendar());  // moved in, as a holder would keep it
      expect(!(*pin)->isTradeDate(day(20240105)).value);
      stage.store(1);
      waitFor(stage, 2);  // replaced, many times
      expect(!(*pin)->isTradeDate(day(20240105)).value);
      expect((*pin)->knownSpan()->first == day(20240104));
      expect(calc().capOccupationDays("SH", kRepo1Day, day(20240104)).count == 1);  // this thread's reads keep it
      stage.store(3);
      waitFor(stage, 4);  // the main thread has seen it alive
    }
    expect(calc().capOccupationDays("SH", kRepo1Day, day(20240104)).count == 3);  // the last calendar, after the pin
    stage.store(5);
    waitFor(stage, 6);
  });
  waitFor(stage, 1);
  for (int i = 0; i < 50; ++i) calc().setTradeCalendar(i % 2 == 0 ? withHoliday() : TradeCalendar::empty());
  stage.store(2);
  waitFor(stage, 3);
  EXPECT_FALSE(pinned.expired()) << "the reader's pin holds its calendar";
  stage.store(4);
  waitFor(stage, 5);
  EXPECT_TRUE(pinned.expired()) << "freed once the pin went and the reader asked again";
  stage.store(6);
  reader.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace ttservice
