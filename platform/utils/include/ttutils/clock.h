#ifndef TTUTILS_CLOCK_H_
#define TTUTILS_CLOCK_H_

#include <cstdint>
#include <optional>
#include <string>

namespace utils {

// Current time in seconds since 1970-01-01 00:00:00 UTC, with fractions.
// Answers the fixed time instead while one is set (see setFixedTime).
double getTime();

// Splits a count of seconds since the epoch into the local calendar date
// (yyyymmdd) and the local time of day (hhmmss), exactly as localtime_r does
// for the process's time zone. A moment the C library cannot convert, or
// whose year does not fit a yyyymmdd int, gives 0 and 0.
//
// Any thread may call it at once without a lock: each thread keeps a memo of
// the stretch of the local day it last converted (its bounds and UTC offset)
// and answers from it by arithmetic. Only a moment outside that stretch goes
// to localtime_r, which takes the C library's time-zone lock: about once a
// day per thread, and around each change of the UTC offset.
//
// When TZ changes while the process runs: like localtime_r, the conversion
// follows the zone the C library has loaded, which changes when tzset() runs.
// A memo made before then is not told: a thread goes on answering in the old
// zone until its memoised stretch ends (at the latest the old zone's next
// local midnight). Call reloadTimeZone() after changing TZ to make every
// thread use the new zone from its next call on.
void d8_secondToDateTime(std::int64_t seconds, int& date, int& time);

// Re-reads TZ (tzset()) and makes every thread's local-time memo stale.
void reloadTimeZone();

// True when `text` is today's local date written yyyymmdd ("%d"), today being
// taken from getTime() and converted by d8_secondToDateTime.
bool isToday(const std::string& text);

// Fixes "now" for the whole process, for tests and for tools that replay a
// given day; std::nullopt returns to the real clock. Not meant to be changed
// while other threads read the clock.
void setFixedTime(std::optional<double> secondsSinceEpoch);

// The fixed time, if one is set.
std::optional<double> fixedTime();

}  // namespace utils

#endif  // TTUTILS_CLOCK_H_
