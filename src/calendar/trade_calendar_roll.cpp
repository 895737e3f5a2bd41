// A day to a trade date, either way: the forward roll is advance(date, 0);
// the backward one is what a caller asks for the session a day belongs to
// when it looks back (the last close before a holiday).
#include "calendar/day_number.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {

TradeDateAnswer TradeCalendar::roll(int date, Roll direction) const {
  const std::int32_t day = daynum::fromDate(date);
  if (day == daynum::kNoDay) return {0, DayStanding::kInvalidDate};
  const TradeDayAnswer found = rollDay(day, direction);
  return answer(day, found.day);
}

TradeDayAnswer TradeCalendar::rollDay(std::int32_t day, Roll direction) const {
  if (day < kFirstDay || day > kLastDay) return {kNoDay, DayStanding::kInvalidDate};
  if (direction == Roll::kForward) return dayAnswer(day, firstOnOrAfter(day));
  return dayAnswer(day, isKnownTradeDay(day) ? day : nthBefore(day, 1));
}

}  // namespace ttservice
