#ifndef TTSERVICE_SRC_CALENDAR_DATE_TEXT_H_
#define TTSERVICE_SRC_CALENDAR_DATE_TEXT_H_

#include <optional>
#include <string>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "ttservice/calendar_day.h"

namespace ttservice {

// The first day whose YYYY-MM-DD text sorts after `text` (byte-wise), found
// by bisection; none when no day's text does. The four-digit years of the
// range make these texts sort as the days do.
std::optional<CalendarDay> firstDayWithTextAfter(const std::string& text);

// Reads an eight-character YYYYMMDD text as the calculator's contract does,
// with the date library's exceptions: each part must be decimal digits only,
// so a sign or a blank is refused like a letter, boost::bad_lexical_cast; a
// date that does not exist raises the date library's std::out_of_range.
boost::gregorian::date parseCompactDate(const std::string& text);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_DATE_TEXT_H_
