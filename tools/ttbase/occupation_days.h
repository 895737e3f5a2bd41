#ifndef TTBASE_TOOL_OCCUPATION_DAYS_H_
#define TTBASE_TOOL_OCCUPATION_DAYS_H_

#include <string>

namespace ttbase_tool {

// Capital-occupation days of `code` of `market` traded on `date`, asked of
// the calculator. The date must be eight digits YYYYMMDD: the calculator
// would take a text of any other length for today, silently, so such a text
// is a usage error here. Throws a runtime error for a date that does not
// exist (20240230).
int occupationDays(const std::string& market, const std::string& code, const std::string& date);

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_OCCUPATION_DAYS_H_
