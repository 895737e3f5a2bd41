#ifndef TTSERVICE_SRC_VENUES_VENUE_DAYS_H_
#define TTSERVICE_SRC_VENUES_VENUE_DAYS_H_

#include <optional>

#include "ttservice/trade_calendar.h"
#include "ttservice/venues.h"
#include "venues/venues_data.h"

namespace ttservice {

// The standing of hours that rest on a day of that standing.
inline HoursStanding hoursStandingOf(DayStanding standing) {
  switch (standing) {
    case DayStanding::kOfficial: return HoursStanding::kKnown;
    case DayStanding::kProvisional: return HoursStanding::kProvisional;
    case DayStanding::kOutside: return HoursStanding::kOutside;
    default: return HoursStanding::kUnknown;
  }
}

// Whether the night session of trade date `day` is held on the evening of
// `previous`, the trade date before.
struct NightFacts {
  bool held = false;
  bool assumed = false;  // the holiday-eve rule decided it, and the venue's sources do not give it
};

// A venue's trade dates: its calendar's, none before the venue's first day.
// Before that day a day of the calendar's span is no trade date, as
// officially as the calendar says so: the venue did not trade. The days of
// the venue's table answer from it; the others ask the calendar.
class VenueDays {
 public:
  VenueDays(const TradeCalendar& calendar, const Venue& venue, const VenueHours* hours = nullptr)
      : calendar_(calendar), first_(venue.firstDay), hours_(hours) {}

  TradeFlagAnswer isTradeDate(CalendarDay day) const {
    if (const DayEntry* entry = entryOf(day)) return {entry->tradeDate, static_cast<DayStanding>(entry->standing)};
    if (first_ && day < *first_) return {false, calendar_.standing(day)};
    return calendar_.isTradeDate(day);
  }
  // `day` when it is a trade date, else the next.
  TradeDateAnswer onOrAfter(CalendarDay day) const {
    if (const DayEntry* entry = entryOf(day)) return answer(entry->onOrAfter, entry->onOrAfterStanding);
    return calendar_.advance(first_ && day < *first_ ? *first_ : day, 0);
  }
  TradeDateAnswer next(CalendarDay day) const {
    if (const DayEntry* entry = entryOf(day)) return answer(entry->next, entry->nextStanding);
    if (first_ && day < *first_) return calendar_.advance(*first_, 0);
    return calendar_.nextTradeDate(day);
  }
  TradeDateAnswer previous(CalendarDay day) const {
    if (const DayEntry* entry = entryOf(day)) return answer(entry->previous, entry->previousStanding);
    TradeDateAnswer found = calendar_.previousTradeDate(day);
    if (first_ && found.day && *found.day < *first_) found.day.reset();
    return found;
  }
  // Not when the venue was closed on a weekday between `previous` and
  // `day` (the eve of a holiday closure; a weekend does not cancel it), nor
  // in a pause of its sessions file.
  NightFacts night(CalendarDay previous, CalendarDay day) const {
    if (const DayEntry* entry = entryOf(day)) return {entry->nightHeld, entry->nightAssumed};
    return workOutNight(previous, day);
  }
  NightFacts workOutNight(CalendarDay previous, CalendarDay day) const {
    bool eve = false;
    for (CalendarDay between = previous + 1; between < day && !eve; ++between) eve = !between.isWeekend();
    bool paused = false;
    if (hours_ != nullptr)
      for (const NightPause& pause : hours_->pauses) paused = paused || (pause.from <= day && day < pause.until);
    return {!eve && !paused, eve && hours_ != nullptr && hours_->nightRuleAssumed};
  }

  // The day's entry: the table's, or worked out from the calendar outside it.
  DayEntry entry(std::int32_t dayNumber) const {
    if (hours_ != nullptr && hours_->table) {
      const std::int64_t index = std::int64_t{dayNumber} - hours_->firstTableDay;
      if (index >= 0 && index < static_cast<std::int64_t>(hours_->table->size()))
        return (*hours_->table)[static_cast<std::size_t>(index)];
    }
    return workOutEntry(*CalendarDay::fromDayNumber(dayNumber));
  }
  DayEntry workOutEntry(CalendarDay day) const;

  const std::optional<CalendarDay>& first() const { return first_; }
  const TradeCalendar& calendar() const { return calendar_; }

 private:
  const DayEntry* entryOf(CalendarDay day) const {
    if (hours_ == nullptr || !hours_->table) return nullptr;
    const std::int64_t index = std::int64_t{day.dayNumber()} - hours_->firstTableDay;
    if (index < 0 || index >= static_cast<std::int64_t>(hours_->table->size())) return nullptr;
    return &(*hours_->table)[static_cast<std::size_t>(index)];
  }
  static TradeDateAnswer answer(std::int32_t day, std::uint8_t standing) {
    const auto found = static_cast<DayStanding>(standing);
    if (day == kNoDayNumber) return {std::nullopt, found};
    return {CalendarDay::fromDayNumber(day), found};
  }

  const TradeCalendar& calendar_;
  std::optional<CalendarDay> first_;
  const VenueHours* hours_;
};

// Works out the tables of the venues (`hours` beside `venues`): of every day
// of the calendar's known span, its last kMaxTableDays, at most kMaxTables
// of them, shared by the venues a table answers alike.
void buildDayTables(const TradeCalendar& calendar, const std::vector<Venue>& venues, std::vector<VenueHours>& hours);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_VENUES_VENUE_DAYS_H_
