// A venue's trade dates: the questions of its calendar, cut at its first day.
#include "venues/venue_days.h"
#include "venues/venues_data.h"

namespace ttservice {
namespace {

// Answers questions about a market's trade dates by finding its venue and asking the calendar
// within the bounds of that venue's first day. Each method starts with daysOf, whose empty result
// for an unknown market or a null calendar becomes the method's own empty answer, and which makes
// the later use of the calendar pointer valid.
std::optional<VenueDays> daysOf(const Venues& venues, const TradeCalendar* calendar, std::string_view market) {
  const Venue* venue = venues.venueOf(market);
  if (venue == nullptr || calendar == nullptr) return std::nullopt;
  return VenueDays(*calendar, *venue);  // the calendar's answers: these questions are not the hot ones
}

}  // namespace

std::optional<TradeFlagAnswer> Venues::isTradeDate(std::string_view market, CalendarDay day) const {
  const auto days = daysOf(*this, data_->calendar.get(), market);
  if (!days) return std::nullopt;
  return days->isTradeDate(day);
}

std::optional<TradeDateAnswer> Venues::nextTradeDate(std::string_view market, CalendarDay day) const {
  const auto days = daysOf(*this, data_->calendar.get(), market);
  if (!days) return std::nullopt;
  return days->next(day);
}

std::optional<TradeDateAnswer> Venues::previousTradeDate(std::string_view market, CalendarDay day) const {
  const auto days = daysOf(*this, data_->calendar.get(), market);
  if (!days) return std::nullopt;
  return days->previous(day);
}

std::vector<CalendarDay> Venues::tradeDates(std::string_view market, CalendarDay from, CalendarDay to) const {
  const auto days = daysOf(*this, data_->calendar.get(), market);
  if (!days) return {};
  // The calendar is asked directly below and knows nothing of the venue, so the cut has to be made
  // here.
  if (days->first() && from < *days->first()) from = *days->first();
  return data_->calendar->tradeDates(from, to);
}

std::optional<TradeCalendar::Span> Venues::knownSpan(std::string_view market) const {
  const auto days = daysOf(*this, data_->calendar.get(), market);
  if (!days) return std::nullopt;
  std::optional<TradeCalendar::Span> span = data_->calendar->knownSpan();
  if (!span || !days->first()) return span;
  // The calendar's knowledge ends before the venue's first day, so nothing is left to report.
  if (span->last < *days->first()) return std::nullopt;
  // A span of 2005-01-01 to 2025-12-31 with a first day of 2013-09-06 becomes 2013-09-06 to
  // 2025-12-31; the end is never moved.
  if (span->first < *days->first()) span->first = *days->first();
  return span;
}

}  // namespace ttservice
