// The day-number questions of TradeCalendar agree with the YYYYMMDD ones,
// answer and standing, over a sweep of days around and beyond the spans.
#include <climits>
#include <cstdint>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

// Checks that the questions asked by day number, counted from 1970-01-01, get the same answers and
// standings as those asked by YYYYMMDD. Helpers convert between the two forms through the date
// library, so the calendar's own arithmetic is not used to judge itself. The sweep puts both forms
// to an empty, an official and a two-span calendar, on days near the edges, inside the spans and
// far beyond any real date. A last test pins down a few answers directly, such as kNoDay for a
// missing day.
const boost::gregorian::date kEpoch(1970, 1, 1);

// YYYYMMDD of a day number, by the date library rather than the calendar's own arithmetic.
int dateOf(std::int32_t day) {
  const boost::gregorian::date date = kEpoch + boost::gregorian::days(day);
  return date.year() * 10000 + date.month() * 100 + date.day();
}

// 20240105 splits into 2024, 1 and 5. The date library throws on a date that does not exist, so
// callers must pass real ones.
std::int32_t dayOf(int date) {
  const boost::gregorian::date civil(date / 10000, date / 100 % 100, date % 100);
  return static_cast<std::int32_t>((civil - kEpoch).days());
}

// Weekdays of [first, last] but every fourth, as a calendar's trade dates.
std::vector<int> someWeekdays(int first, int last) {
  std::vector<int> dates;
  int i = 0;
  for (std::int32_t day = dayOf(first); day <= dayOf(last); ++day) {
    const boost::gregorian::date date = kEpoch + boost::gregorian::days(day);
    // The library numbers Sunday 0 and Saturday 6.
    if (date.day_of_week() == 0 || date.day_of_week() == 6) continue;
    // The counter moves on weekdays only. From Monday 2023-11-20 it keeps Monday to Wednesday,
    // drops Thursday the 23rd, keeps the next three weekdays and drops Wednesday the 29th.
    if (++i % 4 != 0) dates.push_back(dateOf(day));
  }
  return dates;
}

// The list is neither sorted nor free of repeats: it holds dense runs around the edges, every
// third day of the known span, and far values. Pairs taken from it can therefore be reversed
// ranges as well.
std::vector<std::int32_t> sweepDays(const TradeCalendar& calendar) {
  std::vector<std::int32_t> days;
  const auto around = [&](std::int32_t centre, std::int32_t reach) {
    for (std::int32_t day = centre - reach; day <= centre + reach; ++day) days.push_back(day);
  };
  const TradeCalendar::Span known = calendar.knownSpan();
  // A first of 0 marks a calendar without a span, and dayOf(0) would throw.
  if (known.first != 0) {
    around(dayOf(known.first), 20);
    around(dayOf(known.last), 20);
    for (std::int32_t day = dayOf(known.first); day <= dayOf(known.last); day += 3) days.push_back(day);
  }
  // Day numbers change sign at the epoch, where a division that rounds towards zero would show.
  around(0, 10);
  around(TradeCalendar::kFirstDay, 12);
  around(TradeCalendar::kLastDay, 12);
  // The ends of the 32-bit range are included, where adding or subtracting a step would overflow.
  for (const std::int32_t far : {INT32_MIN, INT32_MIN + 1, -1000000, 5000000, INT32_MAX}) days.push_back(far);
  return days;
}

bool isReal(std::int32_t day) { return day >= TradeCalendar::kFirstDay && day <= TradeCalendar::kLastDay; }

TEST(TradeCalendarDaysTest, DayBoundsAreThoseOfTheDates) {
  EXPECT_EQ(dateOf(TradeCalendar::kFirstDay), 14000101);
  EXPECT_EQ(dateOf(TradeCalendar::kLastDay), 99991231);
  EXPECT_EQ(dayOf(19700101), 0);
}

TEST(TradeCalendarDaysTest, AgreeWithTheDateFormsOverASweep) {
  const std::vector<int> official = someWeekdays(20231120, 20240315);
  // Begins on 16 March, the day after the official span ends, so that the two spans adjoin.
  const std::vector<int> provisional = someWeekdays(20240316, 20240520);
  const struct {
    const char* name;
    boost::shared_ptr<const TradeCalendar> calendar;
  } calendars[] = {
      {"empty", TradeCalendar::empty()},
      {"official", TradeCalendar::build(official, {20231120, 20240315})},
      {"official and provisional",
       TradeCalendar::build(official, {20231120, 20240315}, provisional, {20240316, 20240520})},
  };
  // Both signs, zero, short and long steps, and the ends of int, which overflow if negated or
  // added carelessly.
  const int steps[] = {INT_MIN, -100000, -300, -41, -5, -1, 0, 1, 2, 5, 41, 300, 100000, INT_MAX};
  for (const auto& c : calendars) {
    SCOPED_TRACE(c.name);
    const TradeCalendar& calendar = *c.calendar;
    // A day beyond 1400..9999 is asked as an unreal date is.
    const auto date = [](std::int32_t day) { return isReal(day) ? dateOf(day) : 0; };
    // The way back for answers: a date of 0, meaning none, must match kNoDay in the day form.
    const auto day = [](int yyyymmdd) { return yyyymmdd == 0 ? TradeCalendar::kNoDay : dayOf(yyyymmdd); };
    const std::vector<std::int32_t> days = sweepDays(calendar);
    for (const std::int32_t d : days) {
      SCOPED_TRACE(d);
      const TradeFlagAnswer flag = calendar.isTradeDay(d), flagOfDate = calendar.isTradeDate(date(d));
      EXPECT_EQ(flag.value, flagOfDate.value);
      EXPECT_EQ(flag.standing, flagOfDate.standing);
      for (const int n : steps) {
        SCOPED_TRACE(n);
        // Both forms are asked side by side. The step functions also get zero and negative counts,
        // and the two rolls do not depend on n.
        const struct {
          TradeDayAnswer byDay;
          TradeDateAnswer byDate;
        } pairs[] = {
            {calendar.advanceDays(d, n), calendar.advance(date(d), n)},
            {calendar.nextTradeDay(d, n), calendar.nextTradeDate(date(d), n)},
            {calendar.previousTradeDay(d, n), calendar.previousTradeDate(date(d), n)},
            {calendar.rollDay(d, TradeCalendar::Roll::kForward), calendar.roll(date(d), TradeCalendar::Roll::kForward)},
            {calendar.rollDay(d, TradeCalendar::Roll::kBackward),
             calendar.roll(date(d), TradeCalendar::Roll::kBackward)},
        };
        for (const auto& pair : pairs) {
          EXPECT_EQ(pair.byDay.day, day(pair.byDate.date));
          EXPECT_EQ(pair.byDay.standing, pair.byDate.standing);
        }
      }
    }
    // Counts over pairs of swept days, every 7th as the start against every 5th as the end.
    for (std::size_t i = 0; i < days.size(); i += 7) {
      for (std::size_t j = 0; j < days.size(); j += 5) {
        const TradeCountAnswer byDay = calendar.countDays(days[i], days[j]);
        const TradeCountAnswer byDate = calendar.count(date(days[i]), date(days[j]));
        EXPECT_EQ(byDay.count, byDate.count) << days[i] << ".." << days[j];
        EXPECT_EQ(byDay.standing, byDate.standing) << days[i] << ".." << days[j];
      }
    }
  }
}

TEST(TradeCalendarDaysTest, NoneAndUnrealDays) {
  const auto calendar = TradeCalendar::build({20240102, 20240103}, {20240101, 20240105});
  // The days just outside the two bounds and the lowest 32-bit value.
  for (const std::int32_t unreal : {TradeCalendar::kFirstDay - 1, TradeCalendar::kLastDay + 1, INT32_MIN}) {
    EXPECT_EQ(calendar->isTradeDay(unreal).standing, DayStanding::kInvalidDate);
    EXPECT_EQ(calendar->advanceDays(unreal, 1).day, TradeCalendar::kNoDay);
    EXPECT_EQ(calendar->advanceDays(unreal, 1).standing, DayStanding::kInvalidDate);
    EXPECT_EQ(calendar->countDays(unreal, dayOf(20240105)).standing, DayStanding::kInvalidDate);
    EXPECT_EQ(calendar->countDays(dayOf(20240101), unreal).standing, DayStanding::kInvalidDate);
  }
  // Here the start is real but the steps run out, so the standing is kOutside and not
  // kInvalidDate, though the day is kNoDay in both cases.
  const TradeDayAnswer none = calendar->advanceDays(dayOf(20240102), -2);
  EXPECT_EQ(none.day, TradeCalendar::kNoDay);
  EXPECT_EQ(none.standing, DayStanding::kOutside);
  // A step of 0 from 1 January, which is not listed, moves forward to the 2nd.
  EXPECT_EQ(calendar->advanceDays(dayOf(20240101), 0).day, dayOf(20240102));
  EXPECT_EQ(calendar->countDays(dayOf(20240101), dayOf(20240105)).count, 2);
}

}  // namespace
}  // namespace ttservice
