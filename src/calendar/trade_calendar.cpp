// The questions a TradeCalendar answers. Inside the known span the rank index
// answers in O(1); after it Monday to Friday are trade dates, counted with
// weekday ordinals; before it there are none.
#include "ttservice/trade_calendar.h"

#include <algorithm>

#include "calendar/day_number.h"

namespace ttservice {

using daynum::kNoDay;

namespace {

DayStanding weaker(DayStanding a, DayStanding b) { return a > b ? a : b; }

}  // namespace

const char* dayStandingName(DayStanding standing) {
  switch (standing) {
    case DayStanding::kOfficial: return "official";
    case DayStanding::kProvisional: return "provisional";
    case DayStanding::kOutside: return "outside";
    case DayStanding::kInvalidDate: break;
  }
  return "invalid date";
}

std::int32_t TradeCalendar::rankOf(std::int32_t day) const {
  if (day <= knownFirstDay_) return 0;
  if (day > knownLastDay_) return static_cast<std::int32_t>(tradeDays_.size());
  const std::int32_t offset = day - knownFirstDay_;
  const std::uint64_t below = (std::uint64_t{1} << (offset % 64)) - 1;
  return rankBefore_[offset / 64] + __builtin_popcountll(tradeBits_[offset / 64] & below);
}

bool TradeCalendar::isKnownTradeDay(std::int32_t day) const {
  if (knownLastDay_ < knownFirstDay_) return !daynum::isWeekend(day);  // an empty calendar
  if (day < knownFirstDay_) return false;
  if (day > knownLastDay_) return !daynum::isWeekend(day);
  const std::int32_t offset = day - knownFirstDay_;
  return (tradeBits_[offset / 64] >> (offset % 64)) & 1;
}

DayStanding TradeCalendar::standingOfDay(std::int32_t day) const {
  if (day == kNoDay) return DayStanding::kInvalidDate;
  if (day < knownFirstDay_ || day > knownLastDay_) return DayStanding::kOutside;
  return day >= provisionalFirstDay_ ? DayStanding::kProvisional : DayStanding::kOfficial;
}

// An empty calendar counts as if its span ended before the first day.
std::int32_t TradeCalendar::nthAfter(std::int32_t day, std::int64_t n) const {
  const std::int64_t size = static_cast<std::int64_t>(tradeDays_.size());
  const std::int64_t index = static_cast<std::int64_t>(rankOf(day + 1)) + n - 1;
  if (knownLastDay_ >= knownFirstDay_ && index < size) return tradeDays_[static_cast<std::size_t>(index)];
  // Past the known span: weekdays, counted on from whichever is later.
  const std::int32_t base = knownLastDay_ >= knownFirstDay_ ? std::max(day, knownLastDay_) : day;
  const std::int64_t remaining = index - size;  // 0: the first weekday after `base`
  const std::int64_t found = daynum::weekdayAt(daynum::weekdaysBefore(base + 1) + remaining);
  return found > daynum::kLastDay ? kNoDay : static_cast<std::int32_t>(found);
}

std::int32_t TradeCalendar::nthBefore(std::int32_t day, std::int64_t n) const {
  const bool hasSpan = knownLastDay_ >= knownFirstDay_;
  if (!hasSpan || day > knownLastDay_ + 1) {
    // Weekdays of (knownLastDay_, day) first; all of them before the first day when empty.
    const std::int64_t weekdaysToDay = daynum::weekdaysBefore(day);
    const std::int64_t weekdaysAfterSpan =
        hasSpan ? weekdaysToDay - daynum::weekdaysBefore(knownLastDay_ + 1) : weekdaysToDay;
    if (n <= weekdaysAfterSpan) {
      const std::int64_t found = daynum::weekdayAt(weekdaysToDay - n);
      return found < daynum::kFirstDay ? kNoDay : static_cast<std::int32_t>(found);
    }
    if (!hasSpan) return kNoDay;
    n -= weekdaysAfterSpan;
  }
  const std::int64_t index = static_cast<std::int64_t>(rankOf(std::min(day, knownLastDay_ + 1))) - n;
  return index < 0 ? kNoDay : tradeDays_[static_cast<std::size_t>(index)];
}

std::int32_t TradeCalendar::firstOnOrAfter(std::int32_t day) const {
  return isKnownTradeDay(day) ? day : nthAfter(day, 1);
}

TradeDateAnswer TradeCalendar::answer(std::int32_t fromDay, std::int32_t foundDay) const {
  if (foundDay == kNoDay) return {0, DayStanding::kOutside};
  return {daynum::toDate(foundDay), weaker(standingOfDay(fromDay), standingOfDay(foundDay))};
}

DayStanding TradeCalendar::standing(int date) const { return standingOfDay(daynum::fromDate(date)); }

TradeFlagAnswer TradeCalendar::isTradeDate(int date) const {
  const std::int32_t day = daynum::fromDate(date);
  if (day == kNoDay) return {false, DayStanding::kInvalidDate};
  return {isKnownTradeDay(day), standingOfDay(day)};
}

TradeDateAnswer TradeCalendar::nextTradeDate(int date, int n) const {
  const std::int32_t day = daynum::fromDate(date);
  if (day == kNoDay) return {0, DayStanding::kInvalidDate};
  if (n < 1) return {0, DayStanding::kOutside};
  return answer(day, nthAfter(day, n));
}

TradeDateAnswer TradeCalendar::previousTradeDate(int date, int n) const {
  const std::int32_t day = daynum::fromDate(date);
  if (day == kNoDay) return {0, DayStanding::kInvalidDate};
  if (n < 1) return {0, DayStanding::kOutside};
  return answer(day, nthBefore(day, n));
}

TradeDateAnswer TradeCalendar::advance(int date, int n) const {
  const std::int32_t day = daynum::fromDate(date);
  if (day == kNoDay) return {0, DayStanding::kInvalidDate};
  if (n == 0) return answer(day, firstOnOrAfter(day));
  // -n of INT_MIN does not fit an int: widen first.
  return n > 0 ? answer(day, nthAfter(day, n)) : answer(day, nthBefore(day, -static_cast<std::int64_t>(n)));
}

TradeCountAnswer TradeCalendar::count(int from, int to) const {
  const std::int32_t first = daynum::fromDate(from);
  const std::int32_t last = daynum::fromDate(to);
  if (first == kNoDay || last == kNoDay) return {0, DayStanding::kInvalidDate};
  return countDays(first, last);
}

static_assert(TradeCalendar::kNoDay == daynum::kNoDay);
static_assert(TradeCalendar::kFirstDay == daynum::kFirstDay);
static_assert(TradeCalendar::kLastDay == daynum::kLastDay);

namespace {

bool isRealDay(std::int32_t day) { return day >= daynum::kFirstDay && day <= daynum::kLastDay; }

}  // namespace

TradeDayAnswer TradeCalendar::dayAnswer(std::int32_t fromDay, std::int32_t foundDay) const {
  if (foundDay == kNoDay) return {kNoDay, DayStanding::kOutside};
  return {foundDay, weaker(standingOfDay(fromDay), standingOfDay(foundDay))};
}

TradeFlagAnswer TradeCalendar::isTradeDay(std::int32_t day) const {
  if (!isRealDay(day)) return {false, DayStanding::kInvalidDate};
  return {isKnownTradeDay(day), standingOfDay(day)};
}

TradeDayAnswer TradeCalendar::nextTradeDay(std::int32_t day, int n) const {
  if (!isRealDay(day)) return {kNoDay, DayStanding::kInvalidDate};
  if (n < 1) return {kNoDay, DayStanding::kOutside};
  return dayAnswer(day, nthAfter(day, n));
}

TradeDayAnswer TradeCalendar::previousTradeDay(std::int32_t day, int n) const {
  if (!isRealDay(day)) return {kNoDay, DayStanding::kInvalidDate};
  if (n < 1) return {kNoDay, DayStanding::kOutside};
  return dayAnswer(day, nthBefore(day, n));
}

TradeDayAnswer TradeCalendar::advanceDays(std::int32_t day, int n) const {
  if (!isRealDay(day)) return {kNoDay, DayStanding::kInvalidDate};
  if (n == 0) return dayAnswer(day, firstOnOrAfter(day));
  return n > 0 ? dayAnswer(day, nthAfter(day, n)) : dayAnswer(day, nthBefore(day, -static_cast<std::int64_t>(n)));
}

TradeCountAnswer TradeCalendar::countDays(std::int32_t from, std::int32_t to) const {
  if (!isRealDay(from) || !isRealDay(to)) return {0, DayStanding::kInvalidDate};
  const DayStanding standing = weaker(standingOfDay(from), standingOfDay(to));
  if (from > to) return {0, standing};
  const bool hasSpan = knownLastDay_ >= knownFirstDay_;
  std::int64_t found = hasSpan ? rankOf(to + 1) - rankOf(from) : 0;
  const std::int32_t weekdaysFrom = hasSpan ? std::max(from, knownLastDay_ + 1) : from;
  if (weekdaysFrom <= to) found += daynum::weekdaysBefore(to + 1) - daynum::weekdaysBefore(weekdaysFrom);
  return {static_cast<int>(found), standing};
}

std::vector<int> TradeCalendar::tradeDates(int from, int to) const {
  std::vector<int> dates;
  const std::int32_t first = daynum::fromDate(from);
  const std::int32_t last = daynum::fromDate(to);
  if (first == kNoDay || last == kNoDay || first > last) return dates;
  dates.reserve(static_cast<std::size_t>(count(from, to).count));
  const bool hasSpan = knownLastDay_ >= knownFirstDay_;
  if (hasSpan) {
    dates.insert(dates.end(), tradeDates_.begin() + rankOf(first), tradeDates_.begin() + rankOf(last + 1));
  }
  for (std::int32_t day = hasSpan ? std::max(first, knownLastDay_ + 1) : first; day <= last; ++day) {
    if (!daynum::isWeekend(day)) dates.push_back(daynum::toDate(day));
  }
  return dates;
}

std::vector<int> TradeCalendar::holidays(int from, int to) const {
  std::vector<int> dates;
  const std::int32_t first = daynum::fromDate(from);
  const std::int32_t last = daynum::fromDate(to);
  if (first == kNoDay || last == kNoDay) return dates;
  // After the known span no weekday is a holiday.
  const std::int32_t end = knownLastDay_ >= knownFirstDay_ ? std::min(last, knownLastDay_) : first - 1;
  for (std::int32_t day = first; day <= end; ++day) {
    if (!daynum::isWeekend(day) && !isKnownTradeDay(day)) dates.push_back(daynum::toDate(day));
  }
  return dates;
}

TradeCalendar::Span TradeCalendar::officialSpan() const { return official_; }

TradeCalendar::Span TradeCalendar::provisionalSpan() const { return provisional_; }

TradeCalendar::Span TradeCalendar::knownSpan() const {
  if (knownLastDay_ < knownFirstDay_) return {0, 0};
  return {daynum::toDate(knownFirstDay_), daynum::toDate(knownLastDay_)};
}

const std::string& TradeCalendar::source() const { return source_; }

std::vector<std::pair<int, int>> TradeCalendar::yearCounts() const {
  std::vector<std::pair<int, int>> counts;
  if (knownLastDay_ < knownFirstDay_) return counts;
  const int firstYear = daynum::toDate(knownFirstDay_) / 10000;
  const int lastYear = daynum::toDate(knownLastDay_) / 10000;
  for (int year = firstYear; year <= lastYear; ++year) {
    const std::int32_t from = std::max(knownFirstDay_, daynum::fromCivil(year, 1, 1));
    const std::int32_t to = std::min(knownLastDay_, daynum::fromCivil(year, 12, 31));
    counts.emplace_back(year, rankOf(to + 1) - rankOf(from));
  }
  return counts;
}

}  // namespace ttservice
