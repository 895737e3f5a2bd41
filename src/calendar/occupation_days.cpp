// The working-day steps of a repo: the trade, its expiry and the two
// settlement days, each found in O(1) by the calendar's rank index however
// many holidays (or years) lie in between.
#include "calendar/occupation_days.h"

#include <stdexcept>

#include "calendar/day_number.h"
#include "calendar/trade_calendar_days.h"

namespace ttservice {
namespace {

[[noreturn]] void throwBeyondLastDate() {
  throw std::out_of_range("the working day lies beyond 9999-12-31, the last date the calculator can represent");
}

// `day` plus `count` days, refusing to step past the last representable date.
std::int32_t checkedAdd(std::int32_t day, int count) {
  if (static_cast<std::int64_t>(day) + count > daynum::kLastDay) throwBeyondLastDate();
  return day + count;
}

std::int32_t firstWorkingDayFrom(const TradeCalendar& calendar, std::int32_t day) {
  const std::int32_t found = TradeCalendarDays::firstOnOrAfter(calendar, day);
  if (found == daynum::kNoDay) throwBeyondLastDate();
  return found;
}

}  // namespace

TradeCountAnswer occupationDays(const TradeCalendar& calendar, std::int32_t tradeDay, int term) {
  const std::int32_t expiry = firstWorkingDayFrom(calendar, checkedAdd(tradeDay, term));
  const std::int32_t firstSettlement = firstWorkingDayFrom(calendar, checkedAdd(tradeDay, 1));
  const std::int32_t returnSettlement = firstWorkingDayFrom(calendar, checkedAdd(expiry, 1));
  // The days stepped over lie between the trade and the return, and the
  // standings of a span only weaken towards its ends.
  const DayStanding first = TradeCalendarDays::standing(calendar, tradeDay);
  const DayStanding last = TradeCalendarDays::standing(calendar, returnSettlement);
  return {returnSettlement - firstSettlement, first > last ? first : last};
}

}  // namespace ttservice
