#ifndef TTSERVICE_CALENDAR_DATE_TEXT_H_
#define TTSERVICE_CALENDAR_DATE_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace ttservice {

// Room for a date written as YYYY-MM-DD.
struct IsoDateBuffer {
  char text[10];
};

// Writes `day` as YYYY-MM-DD into `buffer` and returns a view of it; no heap.
// For the four-digit years of the date library these texts sort as the days do.
std::string_view formatIsoDate(const boost::gregorian::date& day, IsoDateBuffer& buffer);

// The day that `text` names when it is exactly the YYYY-MM-DD text of a day
// the date library can represent; nothing for any other text.
std::optional<boost::gregorian::date> parseIsoDate(std::string_view text);

// The first representable day whose YYYY-MM-DD text sorts after `text`
// (byte-wise), found by bisection; pos_infin when no day's text does.
boost::gregorian::date firstDayWithTextAfter(const std::string& text);

// Reads an eight-character YYYYMMDD text. Each part must be decimal digits
// only, so a sign or a blank is refused like a letter: boost::bad_lexical_cast.
// A date that does not exist raises the date library's std::out_of_range.
boost::gregorian::date parseCompactDate(const std::string& text);

}  // namespace ttservice

#endif  // TTSERVICE_CALENDAR_DATE_TEXT_H_
