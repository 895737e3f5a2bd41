// TradeCalendar against a day-by-day reference: every question over sweeps
// of dates around and across the spans of several small calendars.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

#include "calendar_days.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

using boost::gregorian::date;
using boost::gregorian::days;

// Compares TradeCalendar with Reference, a slow model that walks the calendar one day at a time.
// Each CalendarCase is built both ways, and a sweep of days around its span supplies the starts
// and ranges to ask about. One test covers single days and steps of up to twelve trade dates
// either way; the other covers counts, lists and holidays of ranges. Since Reference states the
// expected rules, a change of rule in the calendar has to be made there as well.
date toDay(int yyyymmdd) { return date(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100); }
int toInt(const date& day) { return day.year() * 10000 + day.month() * 100 + day.day(); }
bool isWeekday(const date& day) { return day.day_of_week() != 0 && day.day_of_week() != 6; }

// YYYYMMDD ends; {0, 0} for no span.
struct IntSpan {
  int first;
  int last;
};

struct CalendarCase {
  const char* name;
  std::vector<int> official;
  IntSpan officialSpan;
  std::vector<int> provisional;
  IntSpan provisionalSpan;
};

std::optional<TradeCalendar::Span> spanOf(IntSpan span) {
  // A first of 0 is no date, so it can stand for a missing span.
  if (span.first == 0) return std::nullopt;
  return test_days::span(span.first, span.last);
}

boost::shared_ptr<const TradeCalendar> buildCalendar(const CalendarCase& c) {
  return TradeCalendar::build(test_days::days(c.official), spanOf(c.officialSpan), test_days::days(c.provisional),
                              spanOf(c.provisionalSpan));
}

// An answer as YYYYMMDD, 0 for none.
struct IntAnswer {
  int date;
  DayStanding standing;
};

// The calendar's rules, one day at a time.
class Reference {
 public:
  // Official and provisional dates go into one set; only the boundaries kept below tell them
  // apart.
  explicit Reference(const CalendarCase& c)
      : dates_(c.official.begin(), c.official.end()), empty_(c.officialSpan.first == 0) {
    dates_.insert(c.provisional.begin(), c.provisional.end());
    if (!empty_) {
      first_ = toDay(c.officialSpan.first);
      last_ = toDay(c.provisionalSpan.first != 0 ? c.provisionalSpan.last : c.officialSpan.last);
      // Without a provisional span this is the day after the last known one, so standing() never
      // finds a provisional day. That day must still exist, which holds as the latest case ends on
      // 9999-12-29. In an empty calendar the three dates stay unset, and empty_ is tested before
      // they are used.
      provisionalFirst_ = c.provisionalSpan.first != 0 ? toDay(c.provisionalSpan.first) : last_ + days(1);
    }
  }

  bool isTrade(const date& day) const {
    // Past the known span, or without one, each weekday trades. Before the span nothing does, as
    // the next line shows.
    if (empty_ || day > last_) return isWeekday(day);
    return day >= first_ && dates_.count(toInt(day)) > 0;
  }

  DayStanding standing(const date& day) const {
    if (empty_ || day < first_ || day > last_) return DayStanding::kOutside;
    return day >= provisionalFirst_ ? DayStanding::kProvisional : DayStanding::kOfficial;
  }

  // The weakest standing of the days from `a` to `b`, either order.
  DayStanding weakest(date a, date b) const {
    // The dates are copies, so swapping them does not touch the caller's.
    if (b < a) std::swap(a, b);
    DayStanding result = DayStanding::kOfficial;
    // Taking the maximum works because the standings are ordered from strongest to weakest: one
    // day outside makes the whole range kOutside.
    for (date day = a; day <= b; day += days(1)) result = std::max(result, standing(day));
    return result;
  }

  IntAnswer advance(const date& from, int n) const {
    const date lowest(1400, 1, 1);
    const date highest(9999, 12, 31);
    date day = from;
    // Zero steps mean the day itself if it trades, or else the next day that does.
    if (n == 0) {
      while (!isTrade(day)) {
        if (day == highest) return {0, DayStanding::kOutside};
        day += days(1);
      }
    }
    // The sign of n sets the direction, and subtracting the step brings n to zero from either
    // side.
    for (int step = n > 0 ? 1 : -1; n != 0; n -= step) {
      // The walk moves before it tests, so the starting day is never counted. With 8 and 10
      // January 2024 listed in a span of 8 to 12 January, two steps from the 8th reach the 10th
      // and then Monday the 15th, past the span.
      do {
        // Checked before the move, so the day never leaves the years the library can hold.
        if (day == (step > 0 ? highest : lowest)) return {0, DayStanding::kOutside};
        // Before the known span no day is a trade date: nothing is left to walk back to.
        if (step < 0 && !empty_ && day < first_) return {0, DayStanding::kOutside};
        day += days(step);
      } while (!isTrade(day));
    }
    // The standing covers the whole walk, not just the day reached: a walk that starts outside the
    // span stays kOutside even if it ends on an official date.
    return {toInt(day), weakest(from, day)};
  }

  int count(const date& from, const date& to) const {
    int found = 0;
    // Both ends are included, and a reversed range never enters the loop and counts 0.
    for (date day = from; day <= to; day += days(1)) found += isTrade(day) ? 1 : 0;
    return found;
  }

 private:
  std::set<int> dates_;
  bool empty_;
  date first_{boost::gregorian::not_a_date_time};
  date last_{boost::gregorian::not_a_date_time};
  date provisionalFirst_{boost::gregorian::not_a_date_time};
};

// A weekday calendar with holes; the spans begin or end on holidays and weekends.
std::vector<int> weekdaysOf(int from, int to, std::set<int> except) {
  std::vector<int> dates;
  for (date day = toDay(from); day <= toDay(to); day += days(1)) {
    // Only weekdays are kept, so naming a weekend day in the exceptions changes nothing.
    if (isWeekday(day) && except.count(toInt(day)) == 0) dates.push_back(toInt(day));
  }
  return dates;
}

// The cases aim at edges: no span at all, a span that starts or ends on a closed day, two
// adjoining spans, a span in which no day trades, dates given out of order, and both ends of the
// representable years.
std::vector<CalendarCase> calendarCases() {
  return {
      {"empty", {}, {0, 0}, {}, {0, 0}},
      {"official only, span from a holiday to a Sunday",
       weekdaysOf(20240101, 20240303, {20240101, 20240209, 20240212, 20240213, 20240214, 20240215, 20240216}),
       {20240101, 20240303},
       {},
       {0, 0}},
      {"official and provisional",
       weekdaysOf(20261201, 20261231, {20261225}),
       {20261201, 20261231},
       weekdaysOf(20270101, 20270131, {20270101, 20270104}),
       {20270101, 20270131}},
      {"an official span without dates", {}, {20240105, 20240120}, {}, {0, 0}},
      {"one date, reversed input", {20240110, 20240108}, {20240108, 20240112}, {}, {0, 0}},
      {"at the first representable day", weekdaysOf(14000101, 14000120, {14000103}), {14000101, 14000120}, {}, {0, 0}},
      {"at the last representable day", weekdaysOf(99991201, 99991229, {99991215}), {99991201, 99991229}, {}, {0, 0}},
  };
}

class TradeCalendarReferenceTest : public ::testing::TestWithParam<CalendarCase> {
 protected:
  // The days swept: from three weeks before the known span to three weeks after it.
  std::vector<date> sweep() const {
    const CalendarCase& c = GetParam();
    // The empty calendar has no span to sweep around, so it borrows 5 to 20 January 2024.
    const int first = c.officialSpan.first != 0 ? c.officialSpan.first : 20240105;
    const int last = c.provisionalSpan.first != 0 ? c.provisionalSpan.last
                                                  : (c.officialSpan.first != 0 ? c.officialSpan.last : 20240120);
    const date lowest(1400, 1, 1);
    const date highest(9999, 12, 31);
    std::vector<date> daysSwept;
    // The distance is measured before subtracting, because 21 days before 1400-01-01 cannot be
    // represented. For the case that starts there the distance is 0, so the sweep begins on that
    // day.
    const date from = toDay(first) - lowest < days(21) ? lowest : toDay(first) - days(21);
    const date to = highest - toDay(last) < days(21) ? highest : toDay(last) + days(21);
    for (date day = from; day <= to; day += days(1)) daysSwept.push_back(day);
    return daysSwept;
  }
};

TEST_P(TradeCalendarReferenceTest, OneDayQuestions) {
  const CalendarCase& c = GetParam();
  const auto calendar = buildCalendar(c);
  const Reference reference(c);
  for (const date& day : sweep()) {
    const CalendarDay d = test_days::day(toInt(day));
    EXPECT_EQ(calendar->standing(d), reference.standing(day)) << d;
    const TradeFlagAnswer flag = calendar->isTradeDate(d);
    EXPECT_EQ(flag.value, reference.isTrade(day)) << d;
    EXPECT_EQ(flag.standing, reference.standing(day)) << d;
    // Zero is among the steps, so rolling forward from a closed day is checked too.
    for (int n = -12; n <= 12; ++n) {
      const IntAnswer expected = reference.advance(day, n);
      const TradeDateAnswer got = calendar->advance(d, n);
      EXPECT_EQ(test_days::ymdOf(got), expected.date) << d << " advanced by " << n;
      EXPECT_EQ(got.standing, expected.standing) << d << " advanced by " << n;
      // The calendar's stepping functions take a positive count and carry the direction in their
      // names, so -n is passed for steps back. The answer for zero is not compared, since there
      // advance rolls forward instead of stepping.
      const TradeDateAnswer stepped = n > 0 ? calendar->nextTradeDate(d, n) : calendar->previousTradeDate(d, -n);
      if (n != 0) {
        EXPECT_EQ(test_days::ymdOf(stepped), expected.date) << d << " stepped by " << n;
      }
    }
  }
}

TEST_P(TradeCalendarReferenceTest, CountsAndListsOfRanges) {
  const CalendarCase& c = GetParam();
  const auto calendar = buildCalendar(c);
  const Reference reference(c);
  const std::vector<date> daysSwept = sweep();
  // The strides of 3 and 2 thin out the pairs, and starting j at i keeps each range in order.
  for (std::size_t i = 0; i < daysSwept.size(); i += 3) {
    for (std::size_t j = i; j < daysSwept.size(); j += 2) {
      const CalendarDay from = test_days::day(toInt(daysSwept[i]));
      const CalendarDay to = test_days::day(toInt(daysSwept[j]));
      const TradeCountAnswer counted = calendar->count(from, to);
      // A wrong count ends the test at once, as the checks below build on it.
      ASSERT_EQ(counted.count, reference.count(daysSwept[i], daysSwept[j])) << from << ".." << to;
      EXPECT_EQ(counted.standing, reference.weakest(daysSwept[i], daysSwept[j])) << from << ".." << to;
      // Swapping the ends gives an empty range, except when both are the same day.
      EXPECT_EQ(calendar->count(to, from).count, from == to ? counted.count : 0);
      const std::vector<int> listed = test_days::ymds(calendar->tradeDates(from, to));
      // The right number of dates, each of them a trade date, leaves no room for a missing one as
      // long as none is listed twice.
      ASSERT_EQ(static_cast<int>(listed.size()), counted.count) << from << ".." << to;
      for (int listedDate : listed) EXPECT_TRUE(reference.isTrade(toDay(listedDate))) << listedDate;
      for (int holiday : test_days::ymds(calendar->holidays(from, to))) {
        EXPECT_TRUE(isWeekday(toDay(holiday)) && !reference.isTrade(toDay(holiday))) << holiday;
      }
      // Trade dates are weekdays, so holidays are the weekdays left over. December 2026 has 23
      // weekdays and 22 trade dates, which leaves one, the 25th.
      EXPECT_EQ(static_cast<int>(calendar->holidays(from, to).size()),
                static_cast<int>(weekdaysOf(from.ymd(), to.ymd(), {}).size()) - counted.count);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Calendars, TradeCalendarReferenceTest, ::testing::ValuesIn(calendarCases()),
                         [](const ::testing::TestParamInfo<CalendarCase>& info) {
                           // GoogleTest does not allow spaces or commas in a test name, so only
                           // letters and digits are kept: "official and provisional" becomes
                           // "officialandprovisional". Case names must still differ after that.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
}  // namespace ttservice
