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

void buildDayTable(const TradeCalendar& calendar, const Venue& venue, VenueHours& hours) {
  hours.table.clear();
  std::optional<TradeCalendar::Span> known = calendar.knownSpan();
  if (!known) return;
  // A calendar may span thousands of years (its file's span line says so):
  // the table keeps the last kMaxTableDays of it, the days before answer
  // from the calendar itself, as those after the span do.
  if (known->last - known->first >= kMaxTableDays) known->first = known->last - (kMaxTableDays - 1);
  // The slow answers, from the calendar, are what the table keeps.
  const VenueDays days(calendar, venue, &hours);
  hours.firstTableDay = known->first.dayNumber();
  std::vector<DayEntry> table;
  table.reserve(static_cast<std::size_t>(known->last - known->first) + 1);
  for (CalendarDay day = known->first;; ++day) {
    table.push_back(days.workOutEntry(day));
    if (day == known->last) break;
  }
  hours.table = std::move(table);
}

}  // namespace ttservice
