// A day to a trade date, either way: the forward roll is advance(day, 0);
// the backward one is what a caller asks for the session a day belongs to
// when it looks back (the last close before a holiday).
#include "ttservice/trade_calendar.h"

namespace ttservice {

TradeDateAnswer TradeCalendar::roll(CalendarDay day, Roll direction) const {
  const std::int32_t from = day.dayNumber();
  if (direction == Roll::kForward) return answer(from, firstOnOrAfter(from));
  return answer(from, isKnownTradeDay(from) ? from : nthBefore(from, 1));
}

}  // namespace ttservice
