// The roll of a day to a trade date, both ways, against the steps it must
// agree with and a week around a holiday.
#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

using Roll = TradeCalendar::Roll;

// 2024-09-26..2024-10-11 of the bundled calendar, National Day closed
// (1-7 October), the official span ending on Friday 4 October; weekdays from
// the provisional span on.
boost::shared_ptr<const TradeCalendar> holidayWeek() {
  return TradeCalendar::build({20240926, 20240927, 20240930}, {20240926, 20241004}, {20241008, 20241009, 20241010},
                              {20241005, 20241010});
}

struct RollCase {
  int date;
  Roll direction;
  int rolled;  // 0: none
  DayStanding standing;
};

std::ostream& operator<<(std::ostream& out, const RollCase& c) {
  return out << c.date << (c.direction == Roll::kForward ? " forward" : " backward") << " -> " << c.rolled;
}

const RollCase kRollCases[] = {
    {20240927, Roll::kBackward, 20240927, DayStanding::kOfficial},  // a trade date stays
    {20240927, Roll::kForward, 20240927, DayStanding::kOfficial},
    {20240929, Roll::kBackward, 20240927, DayStanding::kOfficial},  // Sunday: the Friday before
    {20240929, Roll::kForward, 20240930, DayStanding::kOfficial},
    {20241003, Roll::kBackward, 20240930, DayStanding::kOfficial},     // inside the holiday
    {20241003, Roll::kForward, 20241008, DayStanding::kProvisional},   // over into the provisional span
    {20241006, Roll::kBackward, 20240930, DayStanding::kProvisional},  // from a provisional Sunday
    {20241011, Roll::kBackward, 20241011, DayStanding::kOutside},      // after the calendar: a weekday
    {20241012, Roll::kBackward, 20241011, DayStanding::kOutside},
    {20240925, Roll::kBackward, 0, DayStanding::kOutside},  // before the calendar: no trade date
    {20240925, Roll::kForward, 20240926, DayStanding::kOutside},
    {99991231, Roll::kForward, 99991231, DayStanding::kOutside},  // a Friday
    {14000101, Roll::kBackward, 0, DayStanding::kOutside},
    {20240230, Roll::kBackward, 0, DayStanding::kInvalidDate},
};

TEST(TradeCalendarRollTest, RollsEachWay) {
  const auto calendar = holidayWeek();
  for (const RollCase& c : kRollCases) {
    const TradeDateAnswer rolled = calendar->roll(c.date, c.direction);
    EXPECT_EQ(rolled.date, c.rolled) << c;
    EXPECT_EQ(rolled.standing, c.standing) << c;
  }
}

TEST(TradeCalendarRollTest, ForwardIsAdvanceByNoneAndBackwardThePreviousOfTheNextDay) {
  const auto calendar = holidayWeek();
  // Each calendar day of 2024-09-20..2024-10-15 and the day after it.
  for (int day = 20; day <= 45; ++day) {
    const int date = day <= 30 ? 20240900 + day : 20241000 + day - 30;
    const int nextDay = day < 30 ? date + 1 : day == 30 ? 20241001 : date + 1;
    SCOPED_TRACE(date);
    EXPECT_EQ(calendar->roll(date, Roll::kForward).date, calendar->advance(date, 0).date);
    EXPECT_EQ(calendar->roll(date, Roll::kBackward).date, calendar->previousTradeDate(nextDay).date);
  }
}

TEST(TradeCalendarRollTest, AnEmptyCalendarRollsOverWeekends) {
  const auto calendar = TradeCalendar::empty();
  EXPECT_EQ(calendar->roll(20270103, Roll::kBackward).date, 20270101) << "Sunday to Friday";
  EXPECT_EQ(calendar->roll(20270103, Roll::kForward).date, 20270104);
}

}  // namespace
}  // namespace ttservice
