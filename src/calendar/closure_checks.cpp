// The checks a calendar's closures must pass: rows of a table in date order
// that explain closed days, never contradict the trade dates.
#include "calendar/closure_checks.h"

#include <algorithm>

#include "ttservice/calendar_date.h"

namespace ttservice {
namespace {

using Closure = TradeCalendar::Closure;

std::string rangeText(const Closure& closure) {
  return formatIsoDate(closure.first) + " to " + formatIsoDate(closure.last);
}

// Why the closure is refused on its own, or in the light of the one before
// it (null for the first); empty when it is not.
std::string rowFault(const Closure& closure, const Closure* before) {
  if (closure.first > closure.last) {
    return "first " + formatIsoDate(closure.first) + " comes after last " + formatIsoDate(closure.last);
  }
  if (closure.standing != DayStanding::kOfficial && closure.standing != DayStanding::kProvisional) {
    return std::string("standing '") + dayStandingName(closure.standing) + "' is neither official nor provisional";
  }
  if (before != nullptr && closure.first <= before->last) {
    return "overlaps or comes before the closure " + rangeText(*before) + " (closures in date order, no overlaps)";
  }
  return std::string();
}

// Why the closure contradicts the calendar; empty when it does not.
std::string calendarFault(const Closure& closure, const std::vector<std::int32_t>& tradeDays,
                          std::int32_t knownFirstDay, std::int32_t knownLastDay) {
  if (knownLastDay < knownFirstDay) return "a calendar without spans trades Monday to Friday: nothing is closed";
  const std::int32_t first = closure.first.dayNumber();
  const std::int32_t last = closure.last.dayNumber();
  if (last > knownLastDay) {
    return "reaches past " + CalendarDay::fromDayNumber(knownLastDay)->iso() +
           ", the calendar's last day, after which Monday to Friday are trade dates (is the calendar older than "
           "its closures?)";
  }
  const auto traded = std::lower_bound(tradeDays.begin(), tradeDays.end(), first);
  if (traded != tradeDays.end() && *traded <= last) {
    return CalendarDay::fromDayNumber(*traded)->iso() + " is a trade date of the calendar";
  }
  return std::string();
}

}  // namespace

ClosureRefused::ClosureRefused(std::size_t index, const Closure& closure, const std::string& reason)
    : std::invalid_argument("closure " + rangeText(closure) + ": " + reason), index_(index), reason_(reason) {}

void checkClosures(const std::vector<Closure>& closures, const std::vector<std::int32_t>& tradeDays,
                   std::int32_t knownFirstDay, std::int32_t knownLastDay) {
  for (std::size_t i = 0; i < closures.size(); ++i) {
    std::string fault = rowFault(closures[i], i == 0 ? nullptr : &closures[i - 1]);
    if (fault.empty()) fault = calendarFault(closures[i], tradeDays, knownFirstDay, knownLastDay);
    if (!fault.empty()) throw ClosureRefused(i, closures[i], fault);
  }
}

}  // namespace ttservice
