/*
 * Checks trade dates and asks the shared overdue calculator for the occupation days, turning its
 * exceptions into tool errors. The form is checked before the calculator is called, and whether
 * the day exists is looked at only after a failure, to choose the message.
 */
#include "occupation_days.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/lexical_cast.hpp>

#include "tool_error.h"
#include "ttservice/calc_overdue.h"

namespace ttbase_tool {
namespace {

bool isEightDigits(const std::string& text) {
  return text.size() == 8 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

bool isRealDate(const std::string& date) {
  if (!isEightDigits(date)) return false;
  try {
    // The constructor does the checking: its errors for a bad year, month or day derive from
    // std::out_of_range. 20240230 splits into 2024, 2 and 30 and is refused for its day.
    boost::gregorian::date(std::stoi(date.substr(0, 4)), std::stoi(date.substr(4, 2)), std::stoi(date.substr(6, 2)));
    return true;
  } catch (const std::out_of_range&) {
    return false;
  }
}

void checkTradeDateText(const std::string& date) {
  if (!isEightDigits(date)) throw usageError("trade date '" + date + "' is not of the form YYYYMMDD");
}

int occupationDays(const std::string& market, const std::string& code, const std::string& date) {
  checkTradeDateText(date);
  try {
    return ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->getCapOccupationDaysBycode(market, code, date);
  } catch (const boost::bad_lexical_cast&) {
    throw runtimeError("trade date " + date + " is not a date");
  } catch (const std::out_of_range& error) {
    // The date library refuses a day it cannot represent twice over: the
    // trade date itself, or a working day the count steps to near its end.
    if (!isRealDate(date)) throw runtimeError("trade date " + date + " does not exist: " + error.what());
    // The trade date itself is real here, as 99991231 is, so the day out of range is one the count
    // stepped to.
    throw runtimeError("trade date " + date + ": the working days it needs lie beyond 9999-12-31, the last date " +
                       "the calculator can represent");
  }
}

}  // namespace ttbase_tool
