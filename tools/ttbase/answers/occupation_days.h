#ifndef TTSERVICE_TOOLS_TTBASE_ANSWERS_OCCUPATION_DAYS_H_
#define TTSERVICE_TOOLS_TTBASE_ANSWERS_OCCUPATION_DAYS_H_

#include <string>

namespace ttbase_tool {

// The trade date a person wrote, YYYYMMDD or YYYY-MM-DD, as the eight digits
// YYYYMMDD the calculator reads. Throws a runtime error (status 1) naming the
// text for anything else, a day that does not exist (20240230) included: the
// calculator would take a text of another length for today, silently.
std::string tradeDateArgument(const std::string& text);

// Capital-occupation days of `code` of `market` traded on `date`, asked of
// the calculator. The date is read by tradeDateArgument. Throws a runtime
// error for one whose count would step past the date library's last day.
int occupationDays(const std::string& market, const std::string& code, const std::string& date);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_ANSWERS_OCCUPATION_DAYS_H_
