#ifndef TTSERVICE_PLATFORM_TRADEDATE_SRC_ISO_DATE_TEXT_H_
#define TTSERVICE_PLATFORM_TRADEDATE_SRC_ISO_DATE_TEXT_H_

#include <string>

namespace ttservice {

// "YYYY-MM-DD" of a real YYYYMMDD date of 1400..9999, as the calendar files
// and the trade-date records write it.
std::string isoDateText(int date);

}  // namespace ttservice

#endif  // TTSERVICE_PLATFORM_TRADEDATE_SRC_ISO_DATE_TEXT_H_
