// TradeCalendar::build and empty: the checks a calendar's dates must pass, then the index (trade_calendar_index.h).
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "calendar/closure_checks.h"
#include "calendar/trade_calendar_index.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

using Span = TradeCalendar::Span;

std::string spanText(Span span) { return span.first.iso() + " to " + span.last.iso(); }

// load() catches this exception type and turns the reason into a kFileMalformed error.
[[noreturn]] void refuse(const std::string& reason) { throw std::invalid_argument(reason); }

// A span of one day passes. A reversed one must not get through, because the calendar reads last <
// first as its mark for being empty.
void checkOrder(Span span, const char* name) {
  if (span.first > span.last) refuse(std::string("the ") + name + " span " + spanText(span) + " is reversed");
}

// Appends the day numbers of `dates`, each checked to be a weekday inside `span`.
void addDays(const std::vector<CalendarDay>& dates, Span span, const char* name, std::vector<std::int32_t>& days) {
  for (const CalendarDay date : dates) {
    if (date.isWeekend()) refuse(date.iso() + " is a weekend day, never a trade date");
    if (date < span.first || date > span.last) refuse(date.iso() + " lies outside the " + name + " span");
    days.push_back(date.dayNumber());
  }
}

}  // namespace

// Throws std::invalid_argument on the first fault found, before any calendar exists. The dates of
// either list may come in any order.
boost::shared_ptr<const TradeCalendar> TradeCalendar::build(const std::vector<CalendarDay>& officialDates,
                                                            std::optional<Span> official,
                                                            const std::vector<CalendarDay>& provisionalDates,
                                                            std::optional<Span> provisional, std::string source,
                                                            std::vector<Closure> closures) {
  std::vector<std::int32_t> days;
  // Without an official span the only valid result is an empty calendar, so dates or a provisional
  // span given alongside are refused rather than dropped.
  if (!official) {
    if (!officialDates.empty()) refuse("official trade dates given without an official span");
    if (provisional || !provisionalDates.empty()) refuse("a provisional span needs an official span before it");
    checkClosures(closures, days, 0, -1);
    return TradeCalendarIndex::make({}, 0, -1, 0, std::nullopt, std::nullopt, std::move(source));
  }
  checkOrder(*official, "official");
  std::int32_t knownLast = official->last.dayNumber();
  // One past the last known day means that no day counts as provisional; a provisional span
  // overwrites it below.
  std::int32_t provisionalFirst = knownLast + 1;
  days.reserve(officialDates.size() + provisionalDates.size());
  addDays(officialDates, *official, "official", days);
  if (provisional) {
    checkOrder(*provisional, "provisional");
    // The two spans must form one unbroken range, because the index keeps only its two ends and
    // the first provisional day. Days in a gap would pass for official ones without trading. An
    // official span ending on 31 December needs a provisional one from 1 January.
    if (provisional->first.dayNumber() != official->last.dayNumber() + 1) {
      refuse("the provisional span " + spanText(*provisional) + " does not begin the day after the official span " +
             spanText(*official) + " ends");
    }
    addDays(provisionalDates, *provisional, "provisional", days);
    provisionalFirst = provisional->first.dayNumber();
    knownLast = provisional->last.dayNumber();
  } else if (!provisionalDates.empty()) {
    refuse("provisional trade dates given without a provisional span");
  }
  // Sorting puts equal days side by side, which adjacent_find relies on, and gives the index the
  // ascending order it needs. A repeated day would set one bit but take two places in tradeDays_,
  // so ranks and indexes would no longer agree.
  std::sort(days.begin(), days.end());
  const auto duplicate = std::adjacent_find(days.begin(), days.end());
  if (duplicate != days.end()) {
    refuse("trade date listed twice: " + CalendarDay::fromDayNumber(*duplicate)->iso());
  }
  const std::int32_t knownFirst = official->first.dayNumber();
  checkClosures(closures, days, knownFirst, knownLast);
  return TradeCalendarIndex::make(std::move(days), knownFirst, knownLast, provisionalFirst, official, provisional,
                                  std::move(source), std::move(closures));
}

// The span 0 to -1 is reversed on purpose: the queries then treat every weekday as a trade date
// with the standing outside.
boost::shared_ptr<const TradeCalendar> TradeCalendar::empty() {
  return TradeCalendarIndex::make({}, 0, -1, 0, std::nullopt, std::nullopt, std::string());
}

}  // namespace ttservice
