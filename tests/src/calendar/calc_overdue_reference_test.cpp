// The calculator against a straightforward reference that steps one day at a
// time and looks each day's text up in the set of loaded texts, over sweeps
// of trade dates and terms on calendars of every shape.
#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "calendar_fixture.h"

namespace ttservice {
namespace {

using boost::gregorian::date;
using boost::gregorian::days;

// Working days exactly as the rule reads: inside the loaded range a day is
// worked when its YYYY-MM-DD text is loaded, after it (and with nothing
// loaded) when it is a weekday.
class DayByDayCalendar {
 public:
  explicit DayByDayCalendar(const SCalcOverdue::TradeDateInfoMap& map) {
    for (const auto& entry : map) {
      if (!entry.second || !entry.second->isTradeDateSet()) continue;
      texts_.insert(entry.second->getTradeDate());
      if (entry.second->getTradeDate() > latest_) latest_ = entry.second->getTradeDate();
    }
  }

  // std::nullopt where stepping runs past the last representable day.
  std::optional<int> occupationDays(int term, const date& trade) const {
    try {
      const date expiry = firstWorkingDayFrom(trade + days(term));
      const date firstSettlement = firstWorkingDayFrom(trade + days(1));
      const date returnSettlement = firstWorkingDayFrom(expiry + days(1));
      return static_cast<int>((returnSettlement - firstSettlement).days());
    } catch (const std::out_of_range&) {
      return std::nullopt;  // the date library's own range error, from the text of a day past 9999
    }
  }

 private:
  bool isWorkingDay(const date& day) const {
    const date::ymd_type ymd = day.year_month_day();  // past 9999 this raises the year's range error
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(ymd.year), int(ymd.month), int(ymd.day));
    if (!texts_.empty() && std::string_view(text) <= latest_) return texts_.count(std::string_view(text)) != 0;
    return day.day_of_week() != boost::gregorian::Saturday && day.day_of_week() != boost::gregorian::Sunday;
  }

  date firstWorkingDayFrom(date day) const {
    while (!isWorkingDay(day)) day += days(1);
    return day;
  }

  std::set<std::string, std::less<>> texts_;
  std::string latest_;
};

struct Term {
  const char* code;
  int days;
};

const Term kTerms[] = {{"204001", 1},  {"204002", 2},  {"204003", 3},  {"204004", 4},  {"204007", 7},
                       {"204014", 14}, {"204028", 28}, {"204091", 91}, {"204182", 182}};

std::vector<date> everyDay(const date& first, const date& last) {
  std::vector<date> all;
  for (date day = first; day <= last; day += days(1)) all.push_back(day);
  return all;
}

std::vector<date> joined(std::vector<date> first, const std::vector<date>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Bundled dates of two separate years, with the years between left out.
SCalcOverdue::TradeDateInfoMap yearsApart() {
  SCalcOverdue::TradeDateInfoMap map;
  for (const auto& entry : sampleCalendar()) {
    const std::string& text = entry.second->getTradeDate();
    if (text.compare(0, 4, "2023") == 0 || text.compare(0, 4, "2026") == 0) map.insert(entry);
  }
  return map;
}

struct CalendarCase {
  const char* name;
  std::optional<SCalcOverdue::TradeDateInfoMap> calendar;  // nothing: never loaded
  std::vector<date> tradeDates;
};

std::vector<CalendarCase> calendarCases() {
  // Years away from the loaded range, far enough for long walks of the
  // reference; the benchmarks and the range-error test take the farthest.
  const std::vector<date> farDates = {date(2019, 1, 31), date(2099, 6, 1)};
  std::vector<CalendarCase> cases = {
      {"bundled", sampleCalendar(), everyDay(date(2022, 11, 1), date(2027, 3, 1))},
      {"years apart", yearsApart(),
       joined(everyDay(date(2023, 12, 15), date(2024, 1, 15)), everyDay(date(2025, 12, 15), date(2026, 1, 15)))},
      {"one date", shanghaiDates({"2024-06-14"}), everyDay(date(2024, 3, 1), date(2024, 9, 1))},
      {"none loaded", std::nullopt, everyDay(date(2024, 1, 1), date(2024, 12, 31))},
      {"empty load", SCalcOverdue::TradeDateInfoMap(), everyDay(date(2025, 1, 1), date(2025, 3, 1))},
      {"with texts that name no day", shanghaiDates({"2024-03-05", "2024-02-30", "2024/06/01", "2024-6-3"}),
       everyDay(date(2024, 2, 1), date(2024, 7, 1))},
  };
  for (CalendarCase& c : cases) c.tradeDates.insert(c.tradeDates.end(), farDates.begin(), farDates.end());
  cases.push_back({"near the last day", shanghaiDates({"9999-06-01", "9999-12-30"}),
                   everyDay(date(9999, 5, 1), date(9999, 12, 31))});
  return cases;
}

TEST_F(CalcOverdueTest, AgreesWithADayByDayReference) {
  for (const CalendarCase& c : calendarCases()) {
    SCOPED_TRACE(c.name);
    CSingletonT<SCalcOverdue>::release();
    if (c.calendar) calc().initDateInfo(*c.calendar);
    const DayByDayCalendar reference(c.calendar.value_or(SCalcOverdue::TradeDateInfoMap()));
    int mismatches = 0;
    for (const date& trade : c.tradeDates) {
      const std::string tradeDate = boost::gregorian::to_iso_string(trade);
      for (const Term& term : kTerms) {
        std::optional<int> answer;
        try {
          answer = daysOf(term.code, tradeDate);
        } catch (const std::out_of_range&) {
        }
        const std::optional<int> expected = reference.occupationDays(term.days, trade);
        if (answer != expected && ++mismatches <= 5) {
          ADD_FAILURE() << tradeDate << " term " << term.days << ": " << (answer ? std::to_string(*answer) : "error")
                        << ", day by day " << (expected ? std::to_string(*expected) : "error");
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

}  // namespace
}  // namespace ttservice
