#ifndef TTSERVICE_CALENDAR_DATE_H_
#define TTSERVICE_CALENDAR_DATE_H_

#include <string>

#include "ttservice/export.h"

namespace ttservice {

// Dates as the calendar's callers hold them: an int YYYYMMDD (20240102).

// Today's YYYYMMDD by the platform clock (utils::getTime(), so a fixed time
// set with utils::setFixedTime is today too); 0 when the clock's moment has no
// local date.
TTSERVICE_EXPORT int todayDate();

// Reads a date as a person or a script writes it: "YYYYMMDD" or "YYYY-MM-DD",
// a real Gregorian date of 1400-01-01..9999-12-31, nothing around it. Returns
// false and sets *error (when not null) to a message naming the text for
// anything else, the empty text included (callers that let empty mean today
// check for it first). *date is written only on success.
TTSERVICE_EXPORT bool parseDateText(const std::string& text, int* date, std::string* error);

// The days a person names, as YYYYMMDD, both ends included, and what the
// text named.
enum class DateSpanKind { kDay, kMonth, kYear };
struct DateSpan {
  int first;
  int last;
  DateSpanKind kind;
};

// parseDateText, and "today" for todayDate(): what every calendar question
// that takes one date reads.
TTSERVICE_EXPORT bool parseDayText(const std::string& text, int* date, std::string* error);

// What a range question reads at either end: a day as parseDayText reads it
// (first == last), a month "YYYYMM" or "YYYY-MM" (its first to last day) or a
// year "YYYY" (1 January to 31 December), of the years 1400..9999. A text
// in one of these forms that names no real month or year is refused as such;
// any other text with parseDateText's message. *span is written only on
// success.
TTSERVICE_EXPORT bool parseDateSpanText(const std::string& text, DateSpan* span, std::string* error);

// `date` written as "YYYYMMDD" and as "YYYY-MM-DD". The digits are written as
// they are, zero-filled, whether or not they name a real day; a date outside
// 0..99999999 gives the empty text.
TTSERVICE_EXPORT std::string formatDate(int date);
TTSERVICE_EXPORT std::string formatIsoDate(int date);

}  // namespace ttservice

#endif  // TTSERVICE_CALENDAR_DATE_H_
