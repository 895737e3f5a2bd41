#ifndef TTSERVICE_FUZZ_CALENDAR_CHECKS_H_
#define TTSERVICE_FUZZ_CALENDAR_CHECKS_H_

// The promises of TradeCalendar's questions, checked against each other and
// against the date oracle of calendar_input.h: every answer is a real trade
// date or none, steps land exactly n trade dates away, counts match the lists.

#include <vector>

#include "calendar_input.h"
#include "ttservice/trade_calendar.h"
#include "ymd_calendar.h"

namespace fuzzing {

using ttservice::DayStanding;
using ttservice::TradeCalendar;

// The checks ask in YYYYMMDD, real or not (ymd_calendar.h).

inline bool isTrade(const YmdCalendar& calendar, int date) { return calendar.isTradeDate(date).value; }

// Trade dates strictly between `from` and the later `to`, found by count.
inline long long tradeDatesBetween(const YmdCalendar& calendar, int from, int to) {
  return calendar.count(from, to).count - (isTrade(calendar, from) ? 1 : 0) - (isTrade(calendar, to) ? 1 : 0);
}

inline void checkOneDate(const YmdCalendar& calendar, int date) {
  const bool real = isRealDate(date);
  // The day type reads the same dates as the oracle, and the same weekends.
  const std::optional<CalendarDay> day = CalendarDay::fromYmd(date);
  FUZZ_CHECK(day.has_value() == real);
  if (day) FUZZ_CHECK(day->ymd() == date && day->isWeekend() == isWeekend(date));
  const DayStanding standing = calendar.standing(date);
  FUZZ_CHECK((standing == DayStanding::kInvalidDate) == !real);
  const auto flag = calendar.isTradeDate(date);
  FUZZ_CHECK(flag.standing == standing);
  if (!real) {
    FUZZ_CHECK(!flag.value);
    FUZZ_CHECK(calendar.advance(date, 0).date == 0 && calendar.advance(date, 0).standing == DayStanding::kInvalidDate);
    return;
  }
  if (isWeekend(date)) FUZZ_CHECK(!flag.value);
  const auto onOrAfter = calendar.advance(date, 0);
  if (flag.value) FUZZ_CHECK(onOrAfter.date == date);
  const auto next = calendar.nextTradeDate(date);
  const auto previous = calendar.previousTradeDate(date);
  for (const auto& found : {onOrAfter, next, previous}) {
    if (found.date == 0) continue;
    FUZZ_CHECK(isTrade(calendar, found.date));
    FUZZ_CHECK(found.standing >= standing && found.standing >= calendar.standing(found.date));
  }
  if (!flag.value) FUZZ_CHECK(onOrAfter.date == next.date);
  if (next.date != 0) FUZZ_CHECK(next.date > date && tradeDatesBetween(calendar, date, next.date) == 0);
  if (previous.date != 0) FUZZ_CHECK(previous.date < date && tradeDatesBetween(calendar, previous.date, date) == 0);
  // None: no trade date is left on that side.
  if (next.date == 0 && date != 99991231) FUZZ_CHECK(calendar.count(addDays(date, 1), 99991231).count == 0);
  if (previous.date == 0 && date != 14000101) FUZZ_CHECK(calendar.count(14000101, addDays(date, -1)).count == 0);
  if (flag.value && previous.date != 0) FUZZ_CHECK(calendar.nextTradeDate(previous.date).date == date);
  if (flag.value && next.date != 0) FUZZ_CHECK(calendar.previousTradeDate(next.date).date == date);
  // The rolls: forward is advance(date, 0); backward the day itself or the one before.
  const auto forward = calendar.roll(date, TradeCalendar::Roll::kForward);
  const auto backward = calendar.roll(date, TradeCalendar::Roll::kBackward);
  FUZZ_CHECK(forward.date == onOrAfter.date && forward.standing == onOrAfter.standing);
  FUZZ_CHECK(backward.date == (flag.value ? date : previous.date));
  FUZZ_CHECK(backward.standing == (flag.value ? standing : previous.standing));
}

// advance(date, n) lands exactly |n| trade dates away, or says none when fewer are left.
inline void checkSteps(const YmdCalendar& calendar, int date, int n) {
  const auto found = calendar.advance(date, n);
  if (!isRealDate(date)) {
    FUZZ_CHECK(found.date == 0 && found.standing == DayStanding::kInvalidDate);
    return;
  }
  if (n == 0) return;  // checkOneDate's
  const long long wanted = n > 0 ? static_cast<long long>(n) : -static_cast<long long>(n);
  const long long onDate = isTrade(calendar, date) ? 1 : 0;
  if (n > 0) {
    const auto next = calendar.nextTradeDate(date, n);
    FUZZ_CHECK(found.date == next.date && found.standing == next.standing);
    if (found.date == 0) {
      FUZZ_CHECK(calendar.count(date, 99991231).count - onDate < wanted);
    } else {
      FUZZ_CHECK(found.date > date && isTrade(calendar, found.date));
      FUZZ_CHECK(calendar.count(date, found.date).count - onDate == wanted);
    }
  } else {
    if (n != INT_MIN) {
      const auto previous = calendar.previousTradeDate(date, -n);
      FUZZ_CHECK(found.date == previous.date && found.standing == previous.standing);
    }
    if (found.date == 0) {
      FUZZ_CHECK(calendar.count(14000101, date).count - onDate < wanted);
    } else {
      FUZZ_CHECK(found.date < date && isTrade(calendar, found.date));
      FUZZ_CHECK(calendar.count(found.date, date).count - onDate == wanted);
    }
  }
  if (found.date != 0) FUZZ_CHECK(found.standing >= calendar.standing(date));
}

// Counts add up over a split, and for ranges short enough to list they match
// tradeDates and holidays, which together are the weekdays of the range.
inline void checkRange(const YmdCalendar& calendar, int from, int to) {
  const auto counted = calendar.count(from, to);
  if (!isRealDate(from) || !isRealDate(to)) {
    FUZZ_CHECK(counted.count == 0 && counted.standing == DayStanding::kInvalidDate);
    FUZZ_CHECK(calendar.tradeDates(from, to).empty() && calendar.holidays(from, to).empty());
    return;
  }
  if (from > to) {
    FUZZ_CHECK(counted.count == 0 && calendar.tradeDates(from, to).empty() && calendar.holidays(from, to).empty());
    return;
  }
  FUZZ_CHECK(counted.count >= 0 && counted.count <= weekdaysIn(from, to));
  const int middle = addDays(from, daysBetween(from, to) / 2);
  if (middle < to)
    FUZZ_CHECK(calendar.count(from, middle).count + calendar.count(addDays(middle, 1), to).count == counted.count);
  if (daysBetween(from, to) > 800) return;
  const std::vector<int> dates = calendar.tradeDates(from, to);
  const std::vector<int> holidays = calendar.holidays(from, to);
  FUZZ_CHECK(static_cast<long long>(dates.size()) == counted.count);
  FUZZ_CHECK(static_cast<long long>(dates.size() + holidays.size()) == weekdaysIn(from, to));
  for (std::size_t i = 0; i < dates.size(); ++i) {
    FUZZ_CHECK(dates[i] >= from && dates[i] <= to && isTrade(calendar, dates[i]));
    if (i > 0) FUZZ_CHECK(dates[i - 1] < dates[i]);
  }
  for (std::size_t i = 0; i < holidays.size(); ++i) {
    FUZZ_CHECK(holidays[i] >= from && holidays[i] <= to && !isWeekend(holidays[i]) && !isTrade(calendar, holidays[i]));
    if (i > 0) FUZZ_CHECK(holidays[i - 1] < holidays[i]);
  }
}

// The spans and the year counts agree with the counts.
inline void checkSpans(const YmdCalendar& calendar) {
  const YmdSpan known = calendar.knownSpan();
  const YmdSpan official = calendar.officialSpan();
  const YmdSpan provisional = calendar.provisionalSpan();
  if (known.first == 0) {
    FUZZ_CHECK(official.first == 0 && provisional.first == 0 && calendar.yearCounts().empty());
    return;
  }
  FUZZ_CHECK(known.first == official.first);
  FUZZ_CHECK(known.last == (provisional.first != 0 ? provisional.last : official.last));
  if (provisional.first != 0) FUZZ_CHECK(addDays(official.last, 1) == provisional.first);
  FUZZ_CHECK(calendar.standing(known.first) == DayStanding::kOfficial);
  FUZZ_CHECK(calendar.standing(known.last) ==
             (provisional.first != 0 ? DayStanding::kProvisional : DayStanding::kOfficial));
  if (known.first != 14000101) FUZZ_CHECK(calendar.standing(addDays(known.first, -1)) == DayStanding::kOutside);
  if (known.last != 99991231) FUZZ_CHECK(calendar.standing(addDays(known.last, 1)) == DayStanding::kOutside);
  long long sum = 0;
  for (const auto& year : calendar.yearCounts()) {
    FUZZ_CHECK(year.second >= 0 && year.second <= 262);
    sum += year.second;
  }
  FUZZ_CHECK(sum == calendar.count(known.first, known.last).count);
}

// Asks the questions the rest of the input picks, checking each.
inline void askQuestions(const YmdCalendar& calendar, QuestionReader& questions) {
  checkSpans(calendar);
  for (int asked = 0; asked < 64 && !questions.done(); ++asked) {
    switch (questions.choice(3)) {
      case 0: checkOneDate(calendar, questions.date()); break;
      case 1: {
        const int date = questions.date();
        checkSteps(calendar, date, questions.steps(date));
        break;
      }
      default: {
        const int from = questions.date();
        checkRange(calendar, from, questions.date());
        break;
      }
    }
  }
}

}  // namespace fuzzing

#endif  // TTSERVICE_FUZZ_CALENDAR_CHECKS_H_
