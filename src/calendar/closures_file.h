#ifndef TTSERVICE_SRC_CALENDAR_CLOSURES_FILE_H_
#define TTSERVICE_SRC_CALENDAR_CLOSURES_FILE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "ttservice/trade_calendar.h"

namespace ttservice {

// What closures.csv holds, read line by line by TradeCalendar::load: `#`
// comment lines, the header, then one closure a line.
struct ClosuresFile {
  std::vector<TradeCalendar::Closure> closures;  // in the order of the file
  std::vector<std::int64_t> lineOf;              // the line of each, for the checks of build()
  bool headerSeen = false;
};

// The header line of the table.
extern const char kClosuresHeader[];

// Reads line `lineNumber` into `file`. Empty when the line is read,
// otherwise why it is refused: a field count other than five, an end that is
// no real YYYY-MM-DD date, a standing other than official or provisional, a
// quote left open. Fields are CSV: one that starts with '"' runs to the next
// lone '"' ("" stands for a quote) and keeps what lies between; no blanks
// are dropped. The order of the rows and their fit to the calendar are
// build()'s to check.
std::string readClosuresLine(const std::string& line, std::int64_t lineNumber, ClosuresFile& file);

// Once every line of `path` is read: "path: reason" when it had no header,
// else empty.
std::string finishClosuresFile(const std::string& path, const ClosuresFile& file);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_CLOSURES_FILE_H_
