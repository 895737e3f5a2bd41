// The closures a calendar carries: ascending and without overlaps, so both
// lookups are binary searches over the rows.
#include <algorithm>

#include "ttservice/trade_calendar.h"

namespace ttservice {

std::vector<TradeCalendar::Closure> TradeCalendar::closures(CalendarDay from, CalendarDay to) const {
  // Without overlaps, the rows are in order of their last days too.
  auto row = std::lower_bound(closures_.begin(), closures_.end(), from,
                              [](const Closure& closure, CalendarDay day) { return closure.last < day; });
  std::vector<Closure> found;
  for (; row != closures_.end() && row->first <= to; ++row) found.push_back(*row);
  return found;
}

const TradeCalendar::Closure* TradeCalendar::closureOn(CalendarDay day) const {
  const auto after = std::upper_bound(closures_.begin(), closures_.end(), day,
                                      [](CalendarDay value, const Closure& closure) { return value < closure.first; });
  if (after == closures_.begin()) return nullptr;
  const Closure& row = *(after - 1);
  return row.last >= day ? &row : nullptr;
}

}  // namespace ttservice
