#ifndef TTBASE_TOOL_DAY_NUMBERS_H_
#define TTBASE_TOOL_DAY_NUMBERS_H_

namespace ttbase_tool {

// Day arithmetic on real YYYYMMDD dates of the proleptic Gregorian calendar,
// for the calendar command's grid and its "ends in N days".

// Days from 1970-01-01 to `date` (negative before it).
long dayNumber(int date);

// 0 for Monday .. 6 for Sunday.
int weekdayOf(int date);

// The days of `month` (1..12) of `year`.
int daysInMonth(int year, int month);

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_DAY_NUMBERS_H_
