// The working-day steps of a repo: the trade, its expiry and the two
// settlement days, each found in O(1) by the calendar's rank index however
// many holidays (or years) lie in between.
#include "calendar/occupation_days.h"

#include <stdexcept>

#include "calendar/trade_calendar_days.h"

namespace ttservice {
namespace {

[[noreturn]] void throwBeyondLastDate() {
  throw std::out_of_range("the working day lies beyond 9999-12-31, the last date the calculator can represent");
}

// `day` plus `count` days, refusing to step past the last representable date.
CalendarDay checkedAdd(CalendarDay day, int count) {
  const std::optional<CalendarDay> later = day.plusDays(count);
  if (!later) throwBeyondLastDate();
  return *later;
}

CalendarDay firstWorkingDayFrom(const TradeCalendar& calendar, CalendarDay day) {
  const std::optional<CalendarDay> found = TradeCalendarDays::firstOnOrAfter(calendar, day);
  if (!found) throwBeyondLastDate();
  return *found;
}

}  // namespace

TradeCountAnswer occupationDays(const TradeCalendar& calendar, CalendarDay tradeDay, int term) {
  const CalendarDay expiry = firstWorkingDayFrom(calendar, checkedAdd(tradeDay, term));
  const CalendarDay firstSettlement = firstWorkingDayFrom(calendar, checkedAdd(tradeDay, 1));
  const CalendarDay returnSettlement = firstWorkingDayFrom(calendar, checkedAdd(expiry, 1));
  // The days stepped over lie between the trade and the return, and the
  // standings of a span only weaken towards its ends.
  const DayStanding first = calendar.standing(tradeDay);
  const DayStanding last = calendar.standing(returnSettlement);
  return {returnSettlement - firstSettlement, first > last ? first : last};
}

}  // namespace ttservice
