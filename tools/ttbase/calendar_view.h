#ifndef TTBASE_TOOL_CALENDAR_VIEW_H_
#define TTBASE_TOOL_CALENDAR_VIEW_H_

#include <string>
#include <utility>
#include <vector>

namespace ttbase_tool {

// Where a date stands in the loaded trade calendar.
struct DateStanding {
  bool inCalendar = false;  // between the first and the last loaded trade date
  bool tradeDate = false;   // one of the loaded trade dates
};

// The trade dates the loader handed to the calculator, to tell what an answer
// about a date rests on. The calculator itself keeps them private.
class CalendarView {
 public:
  CalendarView() = default;
  // `dates` as YYYY-MM-DD, in order and each once, as the loader hands them
  // back: kept as they are, with no second container built at every start.
  explicit CalendarView(std::vector<std::string> dates) : dates_(std::move(dates)) {}

  bool empty() const { return dates_.empty(); }
  // First and last trade date as YYYY-MM-DD; empty when no date is loaded.
  std::string first() const { return empty() ? std::string() : dates_.front(); }
  std::string last() const { return empty() ? std::string() : dates_.back(); }

  // The standing of `yyyymmdd`, eight digits.
  DateStanding standing(const std::string& yyyymmdd) const;

  // The days from `from` to `to` (YYYYMMDD, real dates, inclusive) that the
  // calculator counts as working days: the loaded trade dates, and Monday to
  // Friday after the last of them or when none is loaded. As YYYYMMDD.
  std::vector<std::string> workingDays(const std::string& from, const std::string& to) const;

 private:
  bool holds(const std::string& dashed) const;

  std::vector<std::string> dates_;  // YYYY-MM-DD, sorted
};

// "2024-09-28" of "20240928".
std::string dashedDate(const std::string& yyyymmdd);

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_CALENDAR_VIEW_H_
