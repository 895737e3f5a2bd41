#include "occupation_days.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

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

int occupationDays(const std::string& market, const std::string& code, const std::string& date) {
  if (!isEightDigits(date)) throw usageError("trade date '" + date + "' is not of the form YYYYMMDD");
  try {
    return ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->getCapOccupationDaysBycode(market, code, date);
  } catch (const boost::bad_lexical_cast&) {
    throw runtimeError("trade date " + date + " is not a date");
  } catch (const std::out_of_range& error) {
    throw runtimeError("trade date " + date + " does not exist: " + error.what());
  }
}

}  // namespace ttbase_tool
