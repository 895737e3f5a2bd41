#ifndef TTSERVICE_CALENDAR_DATE_H_
#define TTSERVICE_CALENDAR_DATE_H_

#include <optional>
#include <string>

#include "ttservice/calendar_day.h"
#include "ttservice/export.h"

namespace ttservice {

// Days as people and scripts write them, read into CalendarDay and written
// back.

// Today by the platform clock (utils::getTime(), so a fixed time set with
// utils::setFixedTime is today too); none when the clock's moment has no
// local date of 1400-01-01..9999-12-31.
TTSERVICE_EXPORT std::optional<CalendarDay> todayDate();

// Reads a date as a person or a script writes it: "YYYYMMDD" or "YYYY-MM-DD",
// a real Gregorian date of 1400-01-01..9999-12-31, nothing around it. For
// anything else, the empty text included (callers that let empty mean today
// check for it first), none, and *error (when not null) set to a message
// naming the text.
TTSERVICE_EXPORT std::optional<CalendarDay> parseDateText(const std::string& text, std::string* error);

// The days a person names, both ends included, and what the text named.
enum class DateSpanKind { kDay, kMonth, kYear };
struct DateSpan {
  CalendarDay first;
  CalendarDay last;
  DateSpanKind kind;
};

// parseDateText, and "today" for todayDate(): what every calendar question
// that takes one date reads.
TTSERVICE_EXPORT std::optional<CalendarDay> parseDayText(const std::string& text, std::string* error);

// What a range question reads at either end: a day as parseDayText reads it
// (first == last), a month "YYYYMM" or "YYYY-MM" (its first to last day) or a
// year "YYYY" (1 January to 31 December), of the years 1400..9999. A text
// in one of these forms that names no real month or year is refused as such;
// any other text with parseDateText's message.
TTSERVICE_EXPORT std::optional<DateSpan> parseDateSpanText(const std::string& text, std::string* error);

// `day` written as "YYYYMMDD" and as "YYYY-MM-DD" (day.iso()).
TTSERVICE_EXPORT std::string formatDate(CalendarDay day);
TTSERVICE_EXPORT std::string formatIsoDate(CalendarDay day);

}  // namespace ttservice

#endif  // TTSERVICE_CALENDAR_DATE_H_
