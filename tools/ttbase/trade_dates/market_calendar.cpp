/*
 * Builds the calendar of one market by cutting the loaded calendar at the first day of the
 * market's venue, and keeps the market chosen for this run. The loaded calendar is never changed:
 * either it is returned as it is, or a new one is built from its remaining dates, spans and
 * closures. The chosen market is only stored here; marketCalendar takes its market as an argument
 * and does not read it.
 */
#include "trade_dates/market_calendar.h"

#include <stdexcept>
#include <vector>

#include "tool_error.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/venues.h"

namespace ttbase_tool {
namespace {

using ttservice::CalendarDay;
using ttservice::TradeCalendar;

// Created at the first call and shared by the setter and getter below; it stays empty until a
// market is set.
std::string& selectedMarket() {
  static std::string market;
  return market;
}

std::string venueMarkets(const ttservice::Venues& venues) {
  std::string names;
  for (const ttservice::Venue& venue : venues.venues())
    for (const std::string& market : venue.markets) names += (names.empty() ? "" : ", ") + market;
  return names.empty() ? std::string("none: the data have no venues.csv") : names;
}

// A span cut to start at `first`; none when it ends before.
std::optional<TradeCalendar::Span> cut(std::optional<TradeCalendar::Span> span, CalendarDay first) {
  // A span that ends on `first` is kept as a single day. With `first` 2021-11-15, a span of
  // 2020-01-01 to 2021-12-31 becomes 2021-11-15 to 2021-12-31.
  if (!span || span->last < first) return std::nullopt;
  if (span->first < first) span->first = first;
  return span;
}

std::vector<CalendarDay> datesOf(const TradeCalendar& calendar, const std::optional<TradeCalendar::Span>& span) {
  return span ? calendar.tradeDates(span->first, span->last) : std::vector<CalendarDay>();
}

}  // namespace

boost::shared_ptr<const TradeCalendar> marketCalendar(const std::string& market) {
  // Held for the whole function, since `venue` is a plain pointer into these venues.
  const std::shared_ptr<const ttservice::Venues> venues = ttservice::currentVenues();
  const ttservice::Venue* venue = venues->venueOf(market);
  if (venue == nullptr)
    throw runtimeError("--market " + market + ": no venue of the data has that market code (" + venueMarkets(*venues) +
                       ")");
  boost::shared_ptr<const TradeCalendar> calendar =
      ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->tradeCalendar();
  const std::optional<TradeCalendar::Span> known = calendar->knownSpan();
  // Nothing to cut: the venue has no first day, the calendar knows no span, or the venue is at
  // least as old as the known span. The dereferences below rely on this return.
  if (!venue->firstDay || !known || *venue->firstDay <= known->first) return calendar;
  const CalendarDay first = *venue->firstDay;
  const std::optional<TradeCalendar::Span> official = cut(calendar->officialSpan(), first);
  std::optional<TradeCalendar::Span> provisional = cut(calendar->provisionalSpan(), first);
  // A provisional span must follow an official one.
  if (!official) provisional.reset();
  std::vector<TradeCalendar::Closure> closures;
  // A closure that began before the first day is left out whole, even when it runs on past that
  // day.
  for (TradeCalendar::Closure& closure : calendar->closures(first, known->last))
    if (closure.first >= first) closures.push_back(std::move(closure));
  try {
    // The dates are taken over the cut spans, so dates and spans agree. A refusal by build arrives
    // as std::invalid_argument and is passed on as a runtime error naming the market.
    return TradeCalendar::build(datesOf(*calendar, official), official, datesOf(*calendar, provisional), provisional,
                                calendar->source() + " from " + venue->name + "'s first day, " + first.iso(), closures);
  } catch (const std::invalid_argument& error) {
    throw runtimeError("--market " + market + ": " + error.what());
  }
}

void setCalendarMarket(const std::string& market) { selectedMarket() = market; }
const std::string& calendarMarket() { return selectedMarket(); }

}  // namespace ttbase_tool
