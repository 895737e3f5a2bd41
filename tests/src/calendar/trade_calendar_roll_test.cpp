// The roll of a day to a trade date, both ways, against the steps it must
// agree with and a week around a holiday.
#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

using Roll = TradeCalendar::Roll;
using test_days::day;
using test_days::days;
using test_days::span;
using test_days::ymdOf;

// 2024-09-26..2024-10-11 of the bundled calendar, National Day closed
// (1-7 October), the official span ending on Friday 4 October; weekdays from
// the provisional span on.
boost::shared_ptr<const TradeCalendar> holidayWeek() {
  return TradeCalendar::build(days({20240926, 20240927, 20240930}), span(20240926, 20241004),
                              days({20241008, 20241009, 20241010}), span(20241005, 20241010));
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
};

TEST(TradeCalendarRollTest, RollsEachWay) {
  const auto calendar = holidayWeek();
  for (const RollCase& c : kRollCases) {
    const TradeDateAnswer rolled = calendar->roll(day(c.date), c.direction);
    EXPECT_EQ(ymdOf(rolled), c.rolled) << c;
    EXPECT_EQ(rolled.standing, c.standing) << c;
  }
}

TEST(TradeCalendarRollTest, ForwardIsAdvanceByNoneAndBackwardThePreviousOfTheNextDay) {
  const auto calendar = holidayWeek();
  // Each calendar day of 2024-09-20..2024-10-15 and the day after it.
  for (CalendarDay date = day(20240920); date <= day(20241015); ++date) {
    SCOPED_TRACE(date);
    EXPECT_EQ(calendar->roll(date, Roll::kForward).day, calendar->advance(date, 0).day);
    EXPECT_EQ(calendar->roll(date, Roll::kBackward).day, calendar->previousTradeDate(date + 1).day);
  }
}

TEST(TradeCalendarRollTest, AnEmptyCalendarRollsOverWeekends) {
  const auto calendar = TradeCalendar::empty();
  EXPECT_EQ(ymdOf(calendar->roll(day(20270103), Roll::kBackward)), 20270101) << "Sunday to Friday";
  EXPECT_EQ(ymdOf(calendar->roll(day(20270103), Roll::kForward)), 20270104);
}

}  // namespace
}  // namespace ttservice
