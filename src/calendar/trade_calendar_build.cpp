// TradeCalendar::build and empty: the checks a calendar's dates must pass.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "calendar/closure_checks.h"
#include "calendar/day_number.h"
#include "calendar/trade_calendar_builder.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

using Span = TradeCalendar::Span;

bool isEmptySpan(Span span) { return span.first == 0 && span.last == 0; }

std::string spanText(Span span) { return formatIsoDate(span.first) + " to " + formatIsoDate(span.last); }

[[noreturn]] void refuse(const std::string& reason) { throw std::invalid_argument(reason); }

// The first and last day of a non-empty span, checked.
std::pair<std::int32_t, std::int32_t> spanDays(Span span, const char* name) {
  const std::int32_t first = daynum::fromDate(span.first);
  const std::int32_t last = daynum::fromDate(span.last);
  if (first == daynum::kNoDay || last == daynum::kNoDay || first > last) {
    refuse(std::string("the ") + name + " span " + spanText(span) + " is not a range of real dates");
  }
  return {first, last};
}

// Appends the day numbers of `dates`, each checked to be a real weekday inside [first, last].
void addDays(const std::vector<int>& dates, std::int32_t first, std::int32_t last, const char* name,
             std::vector<std::int32_t>& days) {
  for (const int date : dates) {
    const std::int32_t day = daynum::fromDate(date);
    if (day == daynum::kNoDay) refuse("not a real date: " + formatDate(date));
    if (daynum::isWeekend(day)) refuse(formatIsoDate(date) + " is a weekend day, never a trade date");
    if (day < first || day > last) refuse(formatIsoDate(date) + " lies outside the " + name + " span");
    days.push_back(day);
  }
}

}  // namespace

boost::shared_ptr<const TradeCalendar> TradeCalendar::build(const std::vector<int>& officialDates, Span official,
                                                            const std::vector<int>& provisionalDates, Span provisional,
                                                            std::string source, std::vector<Closure> closures) {
  std::vector<std::int32_t> days;
  if (isEmptySpan(official)) {
    if (!officialDates.empty()) refuse("official trade dates given without an official span");
    if (!isEmptySpan(provisional) || !provisionalDates.empty()) {
      refuse("a provisional span needs an official span before it");
    }
    checkClosures(closures, days, 0, -1);
    return TradeCalendarBuilder::make({}, 0, -1, 0, official, provisional, std::move(source));
  }
  const auto officialDays = spanDays(official, "official");
  std::int32_t knownLast = officialDays.second;
  std::int32_t provisionalFirst = knownLast + 1;
  days.reserve(officialDates.size() + provisionalDates.size());
  addDays(officialDates, officialDays.first, officialDays.second, "official", days);
  if (!isEmptySpan(provisional)) {
    const auto provisionalDays = spanDays(provisional, "provisional");
    if (provisionalDays.first != officialDays.second + 1) {
      refuse("the provisional span " + spanText(provisional) + " does not begin the day after the official span " +
             spanText(official) + " ends");
    }
    addDays(provisionalDates, provisionalDays.first, provisionalDays.second, "provisional", days);
    provisionalFirst = provisionalDays.first;
    knownLast = provisionalDays.second;
  } else if (!provisionalDates.empty()) {
    refuse("provisional trade dates given without a provisional span");
  }
  std::sort(days.begin(), days.end());
  const auto duplicate = std::adjacent_find(days.begin(), days.end());
  if (duplicate != days.end()) refuse("trade date listed twice: " + formatIsoDate(daynum::toDate(*duplicate)));
  checkClosures(closures, days, officialDays.first, knownLast);
  return TradeCalendarBuilder::make(std::move(days), officialDays.first, knownLast, provisionalFirst, official,
                                    isEmptySpan(provisional) ? Span{0, 0} : provisional, std::move(source),
                                    std::move(closures));
}

boost::shared_ptr<const TradeCalendar> TradeCalendar::empty() {
  return TradeCalendarBuilder::make({}, 0, -1, 0, {0, 0}, {0, 0}, std::string());
}

}  // namespace ttservice
