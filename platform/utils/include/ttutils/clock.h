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
// (yyyymmdd) and the local time of day (hhmmss).
void d8_secondToDateTime(std::int64_t seconds, int& date, int& time);

// True when `text` is today's local date written yyyymmdd, today being taken
// from getTime().
bool isToday(const std::string& text);

// Fixes "now" for the whole process, for tests and for tools that replay a
// given day; std::nullopt returns to the real clock. Not meant to be changed
// while other threads read the clock.
void setFixedTime(std::optional<double> secondsSinceEpoch);

// The fixed time, if one is set.
std::optional<double> fixedTime();

}  // namespace utils

#endif  // TTUTILS_CLOCK_H_
