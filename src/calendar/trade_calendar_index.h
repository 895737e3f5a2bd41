#ifndef TTSERVICE_SRC_CALENDAR_TRADE_CALENDAR_INDEX_H_
#define TTSERVICE_SRC_CALENDAR_TRADE_CALENDAR_INDEX_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/trade_calendar.h"

namespace ttservice {

// Builds the index of a TradeCalendar from checked input. The public build()
// checks its arguments and comes here; the calculator's calendar comes here
// directly, because the dates handed to initDateInfo may list a weekend and
// the calculator counts every listed day as a working day.
struct TradeCalendarIndex {
  // `tradeDays`: ascending day numbers without duplicates, all inside
  // [knownFirstDay, knownLastDay]. `provisionalFirstDay`: the first day of
  // the provisional span, knownLastDay + 1 when there is none. An empty
  // calendar has knownLastDay < knownFirstDay. `closures`: checked against
  // the days (checkClosures).
  static boost::shared_ptr<const TradeCalendar> make(std::vector<std::int32_t> tradeDays, std::int32_t knownFirstDay,
                                                     std::int32_t knownLastDay, std::int32_t provisionalFirstDay,
                                                     std::optional<TradeCalendar::Span> official,
                                                     std::optional<TradeCalendar::Span> provisional, std::string source,
                                                     std::vector<TradeCalendar::Closure> closures = {});
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_TRADE_CALENDAR_INDEX_H_
