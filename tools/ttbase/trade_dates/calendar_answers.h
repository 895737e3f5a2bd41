#ifndef TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_ANSWERS_H_
#define TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_ANSWERS_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <nlohmann/json.hpp>

#include "tool_context.h"
#include "ttservice/trade_calendar.h"

namespace ttbase_tool {

// The questions of `ttbase calendar` that --input can ask too.
enum class CalendarQuestion { kIs, kNext, kPrev, kAdd, kCount, kRange, kHolidays, kRoll };

// What one question reads: `date` and `n` (empty: not given) for is, next,
// prev and add, `date` and `direction` for roll; `from` and `to` for count,
// range and holidays (`to` empty: the whole span `from` names). Texts as the
// user wrote them.
struct CalendarAsk {
  std::string date;
  std::string n;
  std::string from;
  std::string to;
  std::string direction{};
};

// The calendar the calculator counts over: the one the tool loaded, or
// under --market the calendar of that market's venue.
boost::shared_ptr<const ttservice::TradeCalendar> loadedCalendar();

// A date the user wrote, YYYYMMDD, YYYY-MM-DD or today (--now or the clock).
// Throws a runtime error (status 1) naming the text for anything else, an
// unreal day included.
ttservice::CalendarDay calendarDateArgument(const std::string& text);

// The answer to `question` as the JSON object --json prints: the question's
// fields, the answer (holidays: with `reasons` beside, one a holiday; is of a
// day that is no trade date: why it is closed), `dayStanding` (the weakest standing of the days it
// rests on) and `dataFiles`. Warns, once per kind, when that standing is
// provisional or outside (under --strict: fails). Throws ToolError for a bad
// date or N, or when no such trade date exists.
nlohmann::ordered_json answerCalendar(CalendarQuestion question, const CalendarAsk& ask, ToolContext& context);

// Warns (or under --strict fails) when an answer to `asked` ("calendar month
// 202701") rests on provisional or outside days.
void noteDayStanding(ttservice::DayStanding standing, const std::string& asked, ToolContext& context);

// The JSON member of the answer (isTradeDate, tradeDate, count, tradeDates,
// holidays) and the fields the question reads, in record order.
const char* answerMember(CalendarQuestion question);
std::vector<std::string> questionColumns(CalendarQuestion question);

// count, range or holidays as text, one line a date (a holiday with the
// reason of its closure beside it): the same answer as answerCalendar's,
// printed as it is read, without a JSON copy of a range of millions of days.
void printRangeText(CalendarQuestion question, const CalendarAsk& ask, ToolContext& context);

// The answer as text lines: true/false, a date, a number or one date a line.
void printCalendarText(CalendarQuestion question, const nlohmann::ordered_json& answer);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_TRADE_DATES_CALENDAR_ANSWERS_H_
