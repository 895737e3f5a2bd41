// The closures a calendar carries: ascending and without overlaps, so both
// lookups are binary searches over the rows.
#include <algorithm>

#include "calendar/day_number.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {

std::vector<TradeCalendar::Closure> TradeCalendar::closures(int from, int to) const {
  if (daynum::fromDate(from) == daynum::kNoDay || daynum::fromDate(to) == daynum::kNoDay) return {};
  // Without overlaps, the rows are in order of their last days too.
  auto row = std::lower_bound(closures_.begin(), closures_.end(), from,
                              [](const Closure& closure, int date) { return closure.last < date; });
  std::vector<Closure> found;
  for (; row != closures_.end() && row->first <= to; ++row) found.push_back(*row);
  return found;
}

const TradeCalendar::Closure* TradeCalendar::closureOn(int date) const {
  if (daynum::fromDate(date) == daynum::kNoDay) return nullptr;
  const auto after = std::upper_bound(closures_.begin(), closures_.end(), date,
                                      [](int day, const Closure& closure) { return day < closure.first; });
  if (after == closures_.begin()) return nullptr;
  const Closure& row = *(after - 1);
  return row.last >= date ? &row : nullptr;
}

}  // namespace ttservice
