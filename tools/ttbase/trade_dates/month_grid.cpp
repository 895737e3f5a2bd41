/*
 * Draws one month as text lines: a centred title, the day names, one row a week from Monday to
 * Sunday, and a closing line that explains the brackets and counts the trade dates. Each day
 * becomes a cell of fixed width, and the cells are strung together until a Sunday or the month's
 * end closes the row.
 */
#include "trade_dates/month_grid.h"

#include <cstdio>

#include "ttservice/calendar_day.h"

namespace ttbase_tool {
namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char kDayNames[] = " Mo  Tu  We  Th  Fr  Sa  Su";
// Must equal the visible width of a cell and the spacing of the day names above, or the columns
// drift apart.
constexpr int kCellWidth = 4;
const char kRed[] = "\033[31m";
const char kPlain[] = "\033[0m";

std::string trimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string centred(const std::string& text, std::size_t width) {
  // Only the left side is padded: "February 2027" has 13 characters, so in a width of 27 it gets 7
  // spaces before it.
  return text.size() >= width ? text : std::string((width - text.size()) / 2, ' ') + text;
}

// One day's cell: brackets mark a weekday the exchange is closed on.
std::string cell(int day, bool closedWeekday, bool colour) {
  char text[16];  // room for any int, so that the compiler sees no truncation
  std::snprintf(text, sizeof text, closedWeekday ? "[%2d]" : " %2d ", day);
  // The colour codes go around the finished cell, as counting them in its width would shift the
  // days after it.
  if (closedWeekday && colour) return kRed + std::string(text) + kPlain;
  return text;
}

}  // namespace

std::vector<std::string> monthGrid(const ttservice::TradeCalendar& calendar, int yearMonth, bool colour) {
  const int year = yearMonth / 100;
  const int month = yearMonth % 100;
  // `yearMonth` must name a real month, as monthArgument returns it: the date is dereferenced
  // unchecked, and the month indexes kMonthNames.
  const ttservice::CalendarDay first = *ttservice::CalendarDay::fromCivil(year, month, 1);
  const int days = ttservice::daysInMonth(year, month);
  std::vector<std::string> lines = {
      centred(std::string(kMonthNames[month - 1]) + " " + std::to_string(year), sizeof kDayNames - 1), kDayNames};
  // Blank cells for the days before the 1st, which takes Monday to be 0: January 2027 starts on a
  // Friday, so 4 * 4 = 16 spaces.
  std::string week(static_cast<std::size_t>(static_cast<int>(first.weekday()) * kCellWidth), ' ');
  int tradeDates = 0;
  for (int day = 1; day <= days; ++day) {
    const ttservice::CalendarDay date = first + (day - 1);
    const bool weekday = !date.isWeekend();
    const bool trading = calendar.isTradeDate(date).value;
    tradeDates += trading ? 1 : 0;
    week += cell(day, weekday && !trading, colour);
    // The last day closes the row even in midweek. When it is a Sunday, the single test still adds
    // the row only once.
    if (date.weekday() == ttservice::Weekday::kSunday || day == days) {
      lines.push_back(trimmed(week));
      week.clear();
    }
  }
  lines.push_back("[ ] a weekday that is no trade date; " + std::to_string(tradeDates) + " trade date" +
                  (tradeDates == 1 ? "" : "s"));
  return lines;
}

}  // namespace ttbase_tool
