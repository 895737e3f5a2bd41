#ifndef TTSERVICE_TESTS_SUPPORT_CALENDAR_DAYS_H_
#define TTSERVICE_TESTS_SUPPORT_CALENDAR_DAYS_H_

#include <stdexcept>
#include <string>
#include <vector>

#include "ttservice/calendar_day.h"
#include "ttservice/trade_calendar.h"

// Days written as YYYYMMDD in the tables of the suites, and answers read
// back as YYYYMMDD (0 for none), so that a table row stays one line.
namespace ttservice {
namespace test_days {

inline CalendarDay day(int ymd) {
  const std::optional<CalendarDay> found = CalendarDay::fromYmd(ymd);
  if (!found) throw std::invalid_argument("a table names no day: " + std::to_string(ymd));
  return *found;
}

inline std::vector<CalendarDay> days(const std::vector<int>& ymds) {
  std::vector<CalendarDay> found;
  found.reserve(ymds.size());
  for (const int ymd : ymds) found.push_back(day(ymd));
  return found;
}

inline std::vector<int> ymds(const std::vector<CalendarDay>& days) {
  std::vector<int> found;
  found.reserve(days.size());
  for (const CalendarDay d : days) found.push_back(d.ymd());
  return found;
}

inline TradeCalendar::Span span(int first, int last) { return {day(first), day(last)}; }

inline int ymdOf(const TradeDateAnswer& answer) { return answer.day ? answer.day->ymd() : 0; }

}  // namespace test_days
}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SUPPORT_CALENDAR_DAYS_H_
