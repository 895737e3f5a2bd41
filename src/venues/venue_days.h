#ifndef TTSERVICE_SRC_VENUES_VENUE_DAYS_H_
#define TTSERVICE_SRC_VENUES_VENUE_DAYS_H_

#include <optional>

#include "ttservice/trade_calendar.h"
#include "ttservice/venues.h"

namespace ttservice {

// A venue's trade dates: its calendar's, none before the venue's first day.
// Before that day a day of the calendar's span is no trade date, as
// officially as the calendar says so: the venue did not trade.
class VenueDays {
 public:
  VenueDays(const TradeCalendar& calendar, const Venue& venue) : calendar_(calendar), first_(venue.firstDay) {}

  TradeFlagAnswer isTradeDate(CalendarDay day) const {
    if (first_ && day < *first_) return {false, calendar_.standing(day)};
    return calendar_.isTradeDate(day);
  }
  // `day` when it is a trade date, else the next.
  TradeDateAnswer onOrAfter(CalendarDay day) const {
    return calendar_.advance(first_ && day < *first_ ? *first_ : day, 0);
  }
  TradeDateAnswer next(CalendarDay day) const {
    if (first_ && day < *first_) return calendar_.advance(*first_, 0);
    return calendar_.nextTradeDate(day);
  }
  TradeDateAnswer previous(CalendarDay day) const {
    TradeDateAnswer answer = calendar_.previousTradeDate(day);
    if (first_ && answer.day && *answer.day < *first_) answer.day.reset();
    return answer;
  }
  const std::optional<CalendarDay>& first() const { return first_; }
  const TradeCalendar& calendar() const { return calendar_; }

 private:
  const TradeCalendar& calendar_;
  std::optional<CalendarDay> first_;
};

// The standing of hours that rest on a day of that standing.
inline HoursStanding hoursStandingOf(DayStanding standing) {
  switch (standing) {
    case DayStanding::kOfficial:
      return HoursStanding::kKnown;
    case DayStanding::kProvisional:
      return HoursStanding::kProvisional;
    case DayStanding::kOutside:
      return HoursStanding::kOutside;
    default:
      return HoursStanding::kUnknown;
  }
}

}  // namespace ttservice

#endif  // TTSERVICE_SRC_VENUES_VENUE_DAYS_H_
