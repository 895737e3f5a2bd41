#ifndef TTSERVICE_SRC_CALENDAR_CLOSURE_CHECKS_H_
#define TTSERVICE_SRC_CALENDAR_CLOSURE_CHECKS_H_

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "ttservice/trade_calendar.h"

namespace ttservice {

// A closure that TradeCalendar::build refuses: which one (so that load can
// name its line) and why. what() is "closure FIRST to LAST: reason".
class ClosureRefused : public std::invalid_argument {
 public:
  ClosureRefused(std::size_t index, const TradeCalendar::Closure& closure, const std::string& reason);

  std::size_t index() const { return index_; }
  const std::string& reason() const { return reason_; }

 private:
  std::size_t index_;
  std::string reason_;
};

// Throws ClosureRefused for the first closure that has reversed ends, a
// standing other than official or provisional, overlaps or precedes the one
// before it, reaches past the known span [knownFirstDay, knownLastDay] (an
// empty calendar has knownLastDay < knownFirstDay: every day lies past it),
// or closes one of `tradeDays` (ascending day numbers).
void checkClosures(const std::vector<TradeCalendar::Closure>& closures, const std::vector<std::int32_t>& tradeDays,
                   std::int32_t knownFirstDay, std::int32_t knownLastDay);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_CLOSURE_CHECKS_H_
