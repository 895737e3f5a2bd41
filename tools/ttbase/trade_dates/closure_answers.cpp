/*
 * Explains closed days from the closures the calendar carries, as JSON for --json and as text
 * lines. The reason lists and text lines share one lookup, in which an unexplained date has an
 * empty reason, while the answer for a single day tells that case apart with a null closure.
 */
#include "trade_dates/closure_answers.h"

#include "ttservice/calendar_date.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;
using ttservice::CalendarDay;
using ttservice::TradeCalendar;

const std::string& reasonOf(const TradeCalendar& calendar, CalendarDay date) {
  // Static because the function returns a reference, which must outlive the call when no closure
  // is found.
  static const std::string none;
  const TradeCalendar::Closure* closure = calendar.closureOn(date);
  return closure != nullptr ? closure->reason : none;
}

}  // namespace

Json closureReasons(const TradeCalendar& calendar, const std::vector<CalendarDay>& dates) {
  Json reasons = Json::array();
  // An unexplained date adds an empty text instead of being skipped, so reasons[i] keeps belonging
  // to dates[i].
  for (const CalendarDay date : dates) reasons.push_back(reasonOf(calendar, date));
  return reasons;
}

std::string dateWithReason(const TradeCalendar& calendar, CalendarDay date) {
  const std::string& reason = reasonOf(calendar, date);
  return reason.empty() ? ttservice::formatDate(date) : ttservice::formatDate(date) + " " + reason;
}

void addWhyClosed(const TradeCalendar& calendar, CalendarDay date, bool isTradeDate, Json& answer) {
  if (isTradeDate) return;
  // The weekend test comes first: a Saturday inside a holiday closure is reported as "weekend",
  // without the closure.
  if (date.isWeekend()) {
    answer["closed"] = "weekend";
    return;
  }
  answer["closed"] = "holiday";
  const TradeCalendar::Closure* closure = calendar.closureOn(date);
  answer["closure"] = closure == nullptr ? Json(nullptr)
                                         : Json{{"first", ttservice::formatDate(closure->first)},
                                                {"last", ttservice::formatDate(closure->last)},
                                                {"reason", closure->reason},
                                                {"notice", closure->notice}};
}

}  // namespace ttbase_tool
