#include "answers/occupation_days.h"

#include <stdexcept>

#include "tool_error.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"

namespace ttbase_tool {

std::string tradeDateArgument(const std::string& text) {
  std::string error;
  const std::optional<ttservice::CalendarDay> date = ttservice::parseDateText(text, &error);
  if (!date) throw runtimeError("trade date: " + error);
  return ttservice::formatDate(*date);
}

int occupationDays(const std::string& market, const std::string& code, const std::string& text) {
  const std::string date = tradeDateArgument(text);
  try {
    return ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->getCapOccupationDaysBycode(market, code, date);
  } catch (const std::out_of_range&) {
    // The date is real: the date library refuses a working day the count
    // steps to near its end.
    throw runtimeError("trade date " + date + ": the working days it needs lie beyond 9999-12-31, the last date " +
                       "the calculator can represent");
  }
}

}  // namespace ttbase_tool
