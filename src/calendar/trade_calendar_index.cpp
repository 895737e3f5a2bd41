/*
 * Turns a sorted list of trade days into the structure the calendar's queries read: one bit per
 * day of the known span, and for each 64-bit word the number of trade days before it. A rank is
 * then one stored count plus one popcount, and the sorted list turns a rank back into a day. The
 * input is not checked here.
 */
#include "calendar/trade_calendar_index.h"

#include <utility>

#include <boost/make_shared.hpp>

namespace ttservice {

boost::shared_ptr<const TradeCalendar> TradeCalendarIndex::make(
    std::vector<std::int32_t> tradeDays, std::int32_t knownFirstDay, std::int32_t knownLastDay,
    std::int32_t provisionalFirstDay, std::optional<TradeCalendar::Span> official,
    std::optional<TradeCalendar::Span> provisional, std::string source, std::vector<TradeCalendar::Closure> closures) {
  // make_shared cannot reach the private constructor.
  boost::shared_ptr<TradeCalendar> calendar(new TradeCalendar());
  calendar->knownFirstDay_ = knownFirstDay;
  calendar->knownLastDay_ = knownLastDay;
  calendar->provisionalFirstDay_ = provisionalFirstDay;
  calendar->official_ = official;
  calendar->provisional_ = provisional;
  calendar->source_ = std::move(source);
  calendar->closures_ = std::move(closures);
  // An empty calendar gets no words at all, so queries must rule out a reversed span before
  // reading the bits.
  if (knownLastDay >= knownFirstDay) {
    // One word more than the span needs, so that the rank of the day after
    // the span is read like any other.
    const std::size_t words = static_cast<std::size_t>(knownLastDay - knownFirstDay + 1) / 64 + 1;
    calendar->tradeBits_.assign(words, 0);
    calendar->rankBefore_.assign(words, 0);
    for (const std::int32_t day : tradeDays) {
      const std::int32_t offset = day - knownFirstDay;
      calendar->tradeBits_[offset / 64] |= std::uint64_t{1} << (offset % 64);
    }
    std::int32_t rank = 0;
    // Stores the running total before adding the word's own bits: words holding 45 and 44 trade
    // days give 0, then 45.
    for (std::size_t i = 0; i < words; ++i) {
      calendar->rankBefore_[i] = rank;
      rank += __builtin_popcountll(calendar->tradeBits_[i]);
    }
  }
  // Moved only now, because the loop above still reads the list.
  calendar->tradeDays_ = std::move(tradeDays);
  return calendar;
}

}  // namespace ttservice
