#include "day_numbers.h"

namespace ttbase_tool {

long dayNumber(int date) {
  // Counted in eras of 400 years from 0000-03-01, so that leap days fall at
  // the end of each counted year.
  long year = date / 10000;
  const long month = date / 100 % 100;
  const long day = date % 100;
  year -= month <= 2 ? 1 : 0;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int weekdayOf(int date) {
  // 1970-01-01 was a Thursday.
  const long shifted = (dayNumber(date) + 3) % 7;
  return static_cast<int>(shifted < 0 ? shifted + 7 : shifted);
}

int daysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace ttbase_tool
