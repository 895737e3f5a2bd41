#ifndef TTSERVICE_CALENDAR_CALENDAR_FILE_H_
#define TTSERVICE_CALENDAR_CALENDAR_FILE_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ttservice/trade_calendar.h"

namespace ttservice {

// What one calendar file holds, read line by line by TradeCalendar::load.
struct CalendarFile {
  std::vector<CalendarDay> dates;
  // date -> its line, for the messages of later checks. 64 bits, as the
  // LineReader counts: a file of more than 2^31 lines must name the right one.
  std::map<CalendarDay, std::int64_t> lineOf;
  std::optional<TradeCalendar::Span> span;
  bool spanGiven = false;
};

// Reads line `lineNumber` of the file into `file`: a date, the span comment
// `# <key>: YYYY-MM-DD to YYYY-MM-DD`, another comment or nothing. Empty when
// the line is read, otherwise why it is refused.
std::string readCalendarLine(const std::string& line, std::int64_t lineNumber, const std::string& key,
                             CalendarFile& file);

// Once every line of `path` is read: the span of a file without a span
// comment becomes its first to last date, and a date outside the span is
// refused. Empty when the file passes, otherwise "path:line: reason".
std::string finishCalendarFile(const std::string& path, const std::string& key, CalendarFile& file);

}  // namespace ttservice

#endif  // TTSERVICE_CALENDAR_CALENDAR_FILE_H_
