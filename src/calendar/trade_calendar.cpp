// The questions a TradeCalendar answers. Inside the known span the rank index
// answers in O(1); after it Monday to Friday are trade dates, counted with
// weekday ordinals; before it there are none.
#include "ttservice/trade_calendar.h"

#include <algorithm>

#include "calendar/weekday_ordinals.h"

namespace ttservice {
namespace {

using weekday_ordinals::weekdayAt;
using weekday_ordinals::weekdaysBefore;

// The standings are ordered from strongest to weakest, so the greater value is the weaker
// standing.
DayStanding weaker(DayStanding a, DayStanding b) { return a > b ? a : b; }

// The day of a day number the calendar holds or found, all inside the range.
CalendarDay dayOf(std::int32_t dayNumber) { return *CalendarDay::fromDayNumber(dayNumber); }

bool isWeekend(std::int32_t dayNumber) { return dayOf(dayNumber).isWeekend(); }

}  // namespace

const char* dayStandingName(DayStanding standing) {
  switch (standing) {
    case DayStanding::kOfficial: return "official";
    case DayStanding::kProvisional: return "provisional";
    case DayStanding::kOutside: return "outside";
    // Leaves the switch for the same text that a value outside the enumeration gets.
    case DayStanding::kInvalidDate: break;
  }
  return "invalid date";
}

// Counts the trade days before `day`, leaving out `day` itself, so inside the span the result is
// also the index in tradeDays_ of the first trade day on or after it. Callers pass day + 1 to
// count `day` too.
std::int32_t TradeCalendar::rankOf(std::int32_t day) const {
  if (day <= knownFirstDay_) return 0;
  if (day > knownLastDay_) return static_cast<std::int32_t>(tradeDays_.size());
  const std::int32_t offset = day - knownFirstDay_;
  // Keeps the bits below the day's own. Offset 70 is bit 6 of word 1, so the mask is 63 and bits 0
  // to 5 are counted on top of rankBefore_[1].
  const std::uint64_t below = (std::uint64_t{1} << (offset % 64)) - 1;
  return rankBefore_[offset / 64] + __builtin_popcountll(tradeBits_[offset / 64] & below);
}

bool TradeCalendar::isKnownTradeDay(std::int32_t day) const {
  // Has to come first: against a reversed span the next test would answer false for low day
  // numbers, weekdays included.
  if (knownLastDay_ < knownFirstDay_) return !isWeekend(day);  // an empty calendar
  if (day < knownFirstDay_) return false;
  if (day > knownLastDay_) return !isWeekend(day);
  const std::int32_t offset = day - knownFirstDay_;
  return (tradeBits_[offset / 64] >> (offset % 64)) & 1;
}

// The reversed span of an empty calendar puts every day outside. Without a provisional span
// provisionalFirstDay_ is knownLastDay_ + 1, so every known day is official.
DayStanding TradeCalendar::standingOfDay(std::int32_t day) const {
  if (day < knownFirstDay_ || day > knownLastDay_) return DayStanding::kOutside;
  return day >= provisionalFirstDay_ ? DayStanding::kProvisional : DayStanding::kOfficial;
}

// An empty calendar counts as if its span ended before the first day.
std::int32_t TradeCalendar::nthAfter(std::int32_t day, std::int64_t n) const {
  const std::int64_t size = static_cast<std::int64_t>(tradeDays_.size());
  // rankOf(day + 1) counts the trade days up to and including `day`. If there are 3 of them, n = 1
  // gives index 3, the fourth trade day.
  const std::int64_t index = static_cast<std::int64_t>(rankOf(day + 1)) + n - 1;
  if (knownLastDay_ >= knownFirstDay_ && index < size) return tradeDays_[static_cast<std::size_t>(index)];
  // Past the known span: weekdays, counted on from whichever is later.
  const std::int32_t base = knownLastDay_ >= knownFirstDay_ ? std::max(day, knownLastDay_) : day;
  // Trade days left in the span are used up first. With 2 left and n = 5, index is size + 2, so
  // the third weekday after the span is taken.
  const std::int64_t remaining = index - size;  // 0: the first weekday after `base`
  // weekdaysBefore(base + 1) is the ordinal of the first weekday after `base`: the same Monday
  // from a Friday, Saturday or Sunday. The result stays 64-bit until it is checked against the
  // last day.
  const std::int64_t found = weekdayAt(weekdaysBefore(base + 1) + remaining);
  return found > CalendarDay::last().dayNumber() ? kNoDay : static_cast<std::int32_t>(found);
}

// Counts back through the weekdays after the known span first, then through the trade days in it.
// The result is kNoDay when both run out.
std::int32_t TradeCalendar::nthBefore(std::int32_t day, std::int64_t n) const {
  const bool hasSpan = knownLastDay_ >= knownFirstDay_;
  // The day right after the span has no days between it and the span, so the rank alone answers
  // for it.
  if (!hasSpan || day > knownLastDay_ + 1) {
    // Weekdays of (knownLastDay_, day) first; all of them before the first day when empty.
    const std::int64_t weekdaysToDay = weekdaysBefore(day);
    const std::int64_t weekdaysAfterSpan = hasSpan ? weekdaysToDay - weekdaysBefore(knownLastDay_ + 1) : weekdaysToDay;
    if (n <= weekdaysAfterSpan) {
      const std::int64_t found = weekdayAt(weekdaysToDay - n);
      return found < CalendarDay::first().dayNumber() ? kNoDay : static_cast<std::int32_t>(found);
    }
    if (!hasSpan) return kNoDay;
    // With 3 weekdays after the span and n = 5, 2 steps remain, and the index below becomes size -
    // 2, the last trade day but one.
    n -= weekdaysAfterSpan;
  }
  const std::int64_t index = static_cast<std::int64_t>(rankOf(std::min(day, knownLastDay_ + 1))) - n;
  return index < 0 ? kNoDay : tradeDays_[static_cast<std::size_t>(index)];
}

std::int32_t TradeCalendar::firstOnOrAfter(std::int32_t day) const {
  return isKnownTradeDay(day) ? day : nthAfter(day, 1);
}

// A step from an official day into the provisional span is provisional, since the weaker end
// decides. When no day is found the standing is outside, whatever `fromDay` has.
TradeDateAnswer TradeCalendar::answer(std::int32_t fromDay, std::int32_t foundDay) const {
  if (foundDay == kNoDay) return {std::nullopt, DayStanding::kOutside};
  return {CalendarDay::fromDayNumber(foundDay), weaker(standingOfDay(fromDay), standingOfDay(foundDay))};
}

DayStanding TradeCalendar::standing(CalendarDay day) const { return standingOfDay(day.dayNumber()); }

TradeFlagAnswer TradeCalendar::isTradeDate(CalendarDay day) const {
  return {isKnownTradeDay(day.dayNumber()), standingOfDay(day.dayNumber())};
}

TradeDateAnswer TradeCalendar::nextTradeDate(CalendarDay day, int n) const {
  // Zero and negative steps get no date here; advance() is the one that takes a sign.
  if (n < 1) return {std::nullopt, DayStanding::kOutside};
  return answer(day.dayNumber(), nthAfter(day.dayNumber(), n));
}

TradeDateAnswer TradeCalendar::previousTradeDate(CalendarDay day, int n) const {
  if (n < 1) return {std::nullopt, DayStanding::kOutside};
  return answer(day.dayNumber(), nthBefore(day.dayNumber(), n));
}

TradeDateAnswer TradeCalendar::advance(CalendarDay day, int n) const {
  const std::int32_t from = day.dayNumber();
  if (n == 0) return answer(from, firstOnOrAfter(from));
  // -n of INT_MIN does not fit an int: widen first.
  return n > 0 ? answer(from, nthAfter(from, n)) : answer(from, nthBefore(from, -static_cast<std::int64_t>(n)));
}

// Both ends are included. The known part is a difference of ranks, the part after the span a
// difference of weekday ordinals. If the span ends on a Friday and its last three days are trade
// days, Wednesday to the next Tuesday gives 3 + 2 = 5.
TradeCountAnswer TradeCalendar::count(CalendarDay fromDay, CalendarDay toDay) const {
  const std::int32_t from = fromDay.dayNumber();
  const std::int32_t to = toDay.dayNumber();
  const DayStanding standing = weaker(standingOfDay(from), standingOfDay(to));
  if (from > to) return {0, standing};
  const bool hasSpan = knownLastDay_ >= knownFirstDay_;
  std::int64_t found = hasSpan ? rankOf(to + 1) - rankOf(from) : 0;
  const std::int32_t weekdaysFrom = hasSpan ? std::max(from, knownLastDay_ + 1) : from;
  if (weekdaysFrom <= to) found += weekdaysBefore(to + 1) - weekdaysBefore(weekdaysFrom);
  return {static_cast<int>(found), standing};
}

std::vector<CalendarDay> TradeCalendar::tradeDates(CalendarDay fromDay, CalendarDay toDay) const {
  std::vector<CalendarDay> dates;
  const std::int32_t first = fromDay.dayNumber();
  const std::int32_t last = toDay.dayNumber();
  if (first > last) return dates;
  // count() covers the same inclusive range, so one allocation is enough.
  dates.reserve(static_cast<std::size_t>(count(fromDay, toDay).count));
  const bool hasSpan = knownLastDay_ >= knownFirstDay_;
  if (hasSpan) {
    const auto end = tradeDays_.begin() + rankOf(last + 1);
    for (auto day = tradeDays_.begin() + rankOf(first); day != end; ++day) dates.push_back(dayOf(*day));
  }
  for (std::int32_t day = hasSpan ? std::max(first, knownLastDay_ + 1) : first; day <= last; ++day) {
    if (!isWeekend(day)) dates.push_back(dayOf(day));
  }
  return dates;
}

// Tests one day at a time, so the cost grows with the range. Weekdays before the known span are
// listed too, since no day there is a trade date; an empty calendar lists none.
std::vector<CalendarDay> TradeCalendar::holidays(CalendarDay fromDay, CalendarDay toDay) const {
  std::vector<CalendarDay> dates;
  const std::int32_t first = fromDay.dayNumber();
  // After the known span no weekday is a holiday.
  const std::int32_t end = knownLastDay_ >= knownFirstDay_ ? std::min(toDay.dayNumber(), knownLastDay_) : first - 1;
  for (std::int32_t day = first; day <= end; ++day) {
    if (!isWeekend(day) && !isKnownTradeDay(day)) dates.push_back(dayOf(day));
  }
  return dates;
}

std::optional<TradeCalendar::Span> TradeCalendar::officialSpan() const { return official_; }

std::optional<TradeCalendar::Span> TradeCalendar::provisionalSpan() const { return provisional_; }

std::optional<TradeCalendar::Span> TradeCalendar::knownSpan() const {
  if (knownLastDay_ < knownFirstDay_) return std::nullopt;
  return Span{dayOf(knownFirstDay_), dayOf(knownLastDay_)};
}

const std::string& TradeCalendar::source() const { return source_; }

TradeCalendar::Declaration TradeCalendar::officialDeclaration() const { return officialDeclaration_; }

TradeCalendar::Declaration TradeCalendar::provisionalDeclaration() const { return provisionalDeclaration_; }

std::vector<std::pair<int, int>> TradeCalendar::yearCounts() const {
  std::vector<std::pair<int, int>> counts;
  if (knownLastDay_ < knownFirstDay_) return counts;
  const int firstYear = dayOf(knownFirstDay_).year();
  const int lastYear = dayOf(knownLastDay_).year();
  for (int year = firstYear; year <= lastYear; ++year) {
    // The first and last years may be known only in part, so each year is cut to the span: one
    // that begins on 1 July is counted from that day. A year without trade days keeps a row with
    // 0.
    const std::int32_t from = std::max(knownFirstDay_, CalendarDay::fromCivil(year, 1, 1)->dayNumber());
    const std::int32_t to = std::min(knownLastDay_, CalendarDay::fromCivil(year, 12, 31)->dayNumber());
    counts.emplace_back(year, rankOf(to + 1) - rankOf(from));
  }
  return counts;
}

}  // namespace ttservice
