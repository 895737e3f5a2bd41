/*
 * Answers questions about dates from the sorted list of loaded trade dates. Callers speak YYYYMMDD
 * while the list holds YYYY-MM-DD, so dates are given dashes before they are compared; in that
 * form string order is date order, which the comparisons and the binary search rest on.
 */
#include "calendar_view.h"

#include <algorithm>

#include <boost/date_time/gregorian/gregorian.hpp>

namespace ttbase_tool {

DateStanding CalendarView::standing(const std::string& yyyymmdd) const {
  DateStanding result;
  if (empty()) return result;
  const std::string day = dashedDate(yyyymmdd);
  result.inCalendar = first() <= day && day <= last();
  result.tradeDate = holds(day);
  return result;
}

std::vector<std::string> CalendarView::workingDays(const std::string& from, const std::string& to) const {
  namespace greg = boost::gregorian;
  std::vector<std::string> days;
  const greg::date last = greg::from_undelimited_string(to);
  const std::string lastLoaded = this->last();
  for (greg::date day = greg::from_undelimited_string(from); day <= last; day += greg::days(1)) {
    const std::string dashed = greg::to_iso_extended_string(day);
    const bool weekday = day.day_of_week() != greg::Saturday && day.day_of_week() != greg::Sunday;
    // When dates are loaded, a day before the first of them is not found and so does not count as
    // working. Only days after the last fall back to the weekday rule.
    const bool working = empty() || dashed > lastLoaded ? weekday : holds(dashed);
    if (working) days.push_back(greg::to_iso_string(day));
    if (day == greg::date(9999, 12, 31)) break;  // the date library's last day
  }
  return days;
}

bool CalendarView::holds(const std::string& dashed) const {
  return std::binary_search(dates_.begin(), dates_.end(), dashed);
}

std::string dashedDate(const std::string& yyyymmdd) {
  if (yyyymmdd.size() != 8) return yyyymmdd;
  return yyyymmdd.substr(0, 4) + "-" + yyyymmdd.substr(4, 2) + "-" + yyyymmdd.substr(6, 2);
}

}  // namespace ttbase_tool
