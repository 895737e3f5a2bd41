#ifndef TTSERVICE_FUZZ_CALENDAR_INPUT_H_
#define TTSERVICE_FUZZ_CALENDAR_INPUT_H_

// What the calendar targets share: a check that names what failed, an
// oracle for YYYYMMDD dates of its own (the date library's days, not the
// calendar's arithmetic), and dates and step counts picked from the input,
// weighted towards the edges where arithmetic goes wrong.

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "byte_reader.h"
#include "ymd_calendar.h"

// Aborts with the failed condition, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                             \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)

namespace fuzzing {

using Day = boost::gregorian::date;

inline bool isLeapYear(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A real Gregorian YYYYMMDD of 1400-01-01..9999-12-31.
inline bool isRealDate(long long date) {
  if (date < 14000101 || date > 99991231) return false;
  const long long year = date / 10000, month = date / 100 % 100, day = date % 100;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  return day <= kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

inline Day dayOf(int date) {
  return Day(static_cast<unsigned short>(date / 10000), static_cast<unsigned short>(date / 100 % 100),
             static_cast<unsigned short>(date % 100));
}

inline int dateOf(const Day& day) {
  const Day::ymd_type ymd = day.year_month_day();
  return ymd.year * 10000 + ymd.month * 100 + ymd.day;
}

inline bool isWeekend(int date) {
  const int weekday = dayOf(date).day_of_week();
  return weekday == 0 || weekday == 6;
}

// `date` (real) plus `days` days; 0 beyond 1400-01-01..9999-12-31.
inline int addDays(int date, long long days) {
  static const long long first = Day(1400, 1, 1).day_number(), last = Day(9999, 12, 31).day_number();
  const long long target = dayOf(date).day_number() + days;
  if (target < first || target > last) return 0;
  return dateOf(dayOf(date) + boost::gregorian::days(static_cast<long>(target - dayOf(date).day_number())));
}

inline long long daysBetween(int from, int to) { return (dayOf(to) - dayOf(from)).days(); }

// Monday to Friday days of [from, to] (both real, from <= to).
inline long long weekdaysIn(int from, int to) {
  long long weekdays = daysBetween(from, to) + 1;
  const long long weeks = weekdays / 7;
  long long found = weeks * 5;
  for (int date = addDays(from, weeks * 7); date != 0 && date <= to; date = addDays(date, 1)) {
    if (!isWeekend(date)) ++found;
  }
  return found;
}

// Dates and step counts for questions to `calendar`, from the input's bytes.
class QuestionReader {
 public:
  QuestionReader(ByteReader& in, const YmdCalendar& calendar) : in_(in), calendar_(calendar) {
    const YmdSpan known = calendar.knownSpan();
    anchors_[0] = known.first != 0 ? known.first : 20240101;
    anchors_[1] = known.first != 0 ? known.last : 20241231;
    const YmdSpan provisional = calendar.provisionalSpan();
    anchors_[2] = provisional.first != 0 ? provisional.first : anchors_[1];
  }

  bool done() const { return in_.done(); }
  std::size_t choice(std::size_t count) { return in_.choice(count); }

  int date() {
    static const int kSpecial[] = {0,         -1,       INT_MIN,  INT_MAX,  14000101, 13991231, 99991231, 99999999,
                                   100000000, 20240229, 20230229, 19000229, 20000229, 14000100, 99991232, 99991200};
    int picked = 0;
    switch (in_.choice(8)) {
      case 0: picked = kSpecial[in_.choice(sizeof kSpecial / sizeof *kSpecial)]; break;
      case 1: picked = in_.raw<std::int32_t>(); break;
      case 2: picked = addDays(anchors_[in_.choice(3)], in_.raw<std::int8_t>()); break;
      case 3: picked = addDays(anchors_[in_.choice(3)], in_.raw<std::int16_t>()); break;
      case 4: {
        const int year = 1400 + in_.raw<std::uint16_t>() % 8600;
        picked = year * 10000 + in_.choice(13) * 100 + in_.choice(32);  // unreal dates too
        break;
      }
      case 5: picked = isRealDate(last_) ? addDays(last_, in_.raw<std::int8_t>()) : last_; break;
      case 6: picked = addDays(in_.choice(2) ? 14000101 : 99991231, in_.raw<std::int8_t>()); break;
      default: picked = anchors_[in_.choice(3)] + in_.raw<std::int8_t>(); break;  // digits, real or not
    }
    last_ = picked;
    return picked;
  }

  // A step count for `from`: extreme, small, or just reaching past either end of the known span.
  int steps(int from) {
    static const int kSpecial[] = {0,       1,           -1,          2,       -2,       5,       -5,       INT_MIN,
                                   INT_MAX, INT_MIN + 1, INT_MAX - 1, 2200000, -2200000, 2300000, -2300000, 100000};
    switch (in_.choice(6)) {
      case 0: return kSpecial[in_.choice(sizeof kSpecial / sizeof *kSpecial)];
      case 1: return in_.raw<std::int8_t>();
      case 2: return in_.raw<std::int16_t>();
      case 3: return in_.raw<std::int32_t>();
      case 4: return calendar_.count(from, anchors_[1]).count + in_.raw<std::int8_t>();
      default: return -calendar_.count(anchors_[0], from).count + in_.raw<std::int8_t>();
    }
  }

 private:
  ByteReader& in_;
  const YmdCalendar& calendar_;
  int anchors_[3];  // the known span's first and last date, the provisional span's first
  int last_ = 20240101;
};

}  // namespace fuzzing

#endif  // TTSERVICE_FUZZ_CALENDAR_INPUT_H_
