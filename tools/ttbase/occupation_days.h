#ifndef TTBASE_TOOL_OCCUPATION_DAYS_H_
#define TTBASE_TOOL_OCCUPATION_DAYS_H_

#include <string>

namespace ttbase_tool {

// Throws a usage error unless `date` is eight digits.
void checkTradeDateText(const std::string& date);

// True when `date` is eight digits YYYYMMDD naming a day of the date
// library's calendar (1400 to 9999).
bool isRealDate(const std::string& date);

// Capital-occupation days of `code` of `market` traded on `date`, asked of
// the calculator. The date must be eight digits YYYYMMDD: the calculator
// would take a text of any other length for today, silently, so such a text
// is a usage error here. Throws a runtime error for a date that does not
// exist (20240230), and another for one whose count would step past the
// date library's last day.
int occupationDays(const std::string& market, const std::string& code, const std::string& date);

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_OCCUPATION_DAYS_H_
