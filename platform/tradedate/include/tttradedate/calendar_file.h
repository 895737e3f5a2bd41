#ifndef TTTRADEDATE_CALENDAR_FILE_H_
#define TTTRADEDATE_CALENDAR_FILE_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ttutils/load_errors.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// What one calendar file holds: its trade dates and the span of days it
// speaks for. The one reader of calendar files: loadTradeCalendar and
// TradeCalendar::load both read through it, so that a file means the same to
// both and is refused by both with the same words.
struct CalendarFile {
  // Inclusive YYYYMMDD; {0, 0} for a file with neither dates nor span.
  struct Span {
    int first;
    int last;
  };

  std::vector<int> dates;  // YYYYMMDD, in the order of the file
  // date -> its line, for the messages of later checks. 64 bits, as the
  // LineReader counts: a file of more than 2^31 lines must name the right one.
  std::map<int, std::int64_t> lineOf;
  Span span{0, 0};
  bool spanGiven = false;  // by the span comment, not by the first and last dates
  // By the dates comment; -1 when the file declares no count.
  std::int64_t declaredDates = -1;
};

// Error identifiers of readCalendarFile; its callers hand them on.
namespace calendar_file {
constexpr int kFileUnreadable = load_errors::kFileUnreadable;  // cannot be opened or read
constexpr int kFileMalformed = load_errors::kFileMalformed;    // a line is refused
}  // namespace calendar_file

// Reads the calendar file `path` into `file`, which starts empty. A line is
// a trade date, a comment or nothing: '#' starts a comment, blank lines and
// blanks around a date are allowed (the CR of CRLF too). A date is a real
// YYYY-MM-DD of 1400-01-01 to 9999-12-31, a weekday (the exchange never
// trades on a weekend), listed once. The comment `# <spanKey>: YYYY-MM-DD to
// YYYY-MM-DD`, at most once, gives the span; without it the span runs from
// the first to the last date. Every date lies inside the span.
//
// The comment `# <spanKey> dates: N`, at most once, declares how many dates
// the file lists, so that a file cut short (or missing lines) is refused
// rather than read as a calendar with fewer trade dates. The generator writes
// both comments, one after the other:
//   # official: 1990-12-19 to 2026-12-31
//   # official dates: 8797
// Being comments, they leave a file that older readers take. A file that
// declares no count loads as before (nothing tells that it is whole); one
// that declares a count it does not hold is refused, naming what it lacks:
//   "path: declares 8,797 dates from 1990-12-19 to 2026-12-31; has 4,994,
//    the last 2010-12-08: 3,803 are missing (is the file cut short?)"
//   "path: declares 8,797 dates from ...; has 8,798: 1 more than it declares"
//
// The file is read whole first (ttutils/data_file.h), then parsed: a file
// rewritten during the read gives one content. The first fault refuses the
// file: "path:line: reason" or a declaration's "path: declares ..."
// (kFileMalformed), "path: cannot open the file: REASON" or "path: read
// error: REASON" (kFileUnreadable), "path: larger than N bytes"
// (kFileMalformed).
TTError readCalendarFile(const std::string& path, const std::string& spanKey, CalendarFile& file);

// The two steps of readCalendarFile, given the line numbers directly (a test
// needs no 2^31 lines to name a line beyond them). readCalendarLine reads
// line `lineNumber` into `file`: empty when it is read, else the reason it is
// refused. finishCalendarFile, once every line is read, sets the span of a
// file without a span comment and checks that every date lies in the span
// and that the file holds the dates it declares: empty when the file passes,
// else "path:line: reason" or "path: declares ...".
std::string readCalendarLine(const std::string& line, std::int64_t lineNumber, const std::string& spanKey,
                             CalendarFile& file);
std::string finishCalendarFile(const std::string& path, const std::string& spanKey, CalendarFile& file);

}  // namespace ttservice

#endif  // TTTRADEDATE_CALENDAR_FILE_H_
