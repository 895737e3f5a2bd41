#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "venues/venue_days.h"

namespace ttservice {
namespace {

std::int32_t dayNumberOf(const TradeDateAnswer& answer) { return answer.day ? answer.day->dayNumber() : kNoDayNumber; }
std::uint8_t standingByte(DayStanding standing) { return static_cast<std::uint8_t>(standing); }

}  // namespace

DayEntry VenueDays::workOutEntry(CalendarDay day) const {
  const TradeFlagAnswer trade = isTradeDate(day);
  const TradeDateAnswer before = previous(day);
  const TradeDateAnswer found = onOrAfter(day);
  const TradeDateAnswer after = next(day);
  const NightFacts night = trade.value && before.day ? workOutNight(*before.day, day) : NightFacts{};
  return {dayNumberOf(before),
          dayNumberOf(found),
          dayNumberOf(after),
          standingByte(trade.standing),
          standingByte(before.standing),
          standingByte(found.standing),
          standingByte(after.standing),
          trade.value,
          night.held,
          night.assumed};
}

namespace {

// Whether two venues' tables would hold the same entries.
bool alike(const Venue& a, const VenueHours& aHours, const Venue& b, const VenueHours& bHours) {
  return a.firstDay == b.firstDay && aHours.nightRuleAssumed == bHours.nightRuleAssumed &&
         aHours.pauses == bHours.pauses;
}

std::shared_ptr<const std::vector<DayEntry>> tableOf(const TradeCalendar& calendar, const Venue& venue,
                                                     const VenueHours& hours, TradeCalendar::Span span) {
  // The slow answers, from the calendar, are what the table keeps.
  const VenueDays days(calendar, venue, &hours);
  auto table = std::make_shared<std::vector<DayEntry>>();
  table->reserve(static_cast<std::size_t>(span.last - span.first) + 1);
  for (CalendarDay day = span.first;; ++day) {
    table->push_back(days.workOutEntry(day));
    if (day == span.last) break;
  }
  return table;
}

}  // namespace

void buildDayTables(const TradeCalendar& calendar, const std::vector<Venue>& venues, std::vector<VenueHours>& hours) {
  std::optional<TradeCalendar::Span> known = calendar.knownSpan();
  if (!known) return;
  // A calendar may span thousands of years (its file's span line says so):
  // a table keeps the last kMaxTableDays of it, the days before answer from
  // the calendar itself, as those after the span do.
  if (known->last - known->first >= kMaxTableDays) known->first = known->last - (kMaxTableDays - 1);
  int built = 0;
  for (std::size_t i = 0; i < venues.size(); ++i) {
    hours[i].table.reset();  // none while its own entries are worked out
    hours[i].firstTableDay = known->first.dayNumber();
    for (std::size_t j = 0; j < i && !hours[i].table; ++j)
      if (hours[j].table && alike(venues[i], hours[i], venues[j], hours[j])) hours[i].table = hours[j].table;
    if (hours[i].table || built == kMaxTables) continue;
    hours[i].table = tableOf(calendar, venues[i], hours[i], *known);
    ++built;
  }
}

}  // namespace ttservice
