#include "ttservice/calendar_day.h"

#include <ostream>

namespace ttservice {
namespace {

static_assert(CalendarDay::fromCivil(1970, 1, 1)->dayNumber() == 0);
static_assert(CalendarDay::fromCivil(1400, 1, 1) == CalendarDay::first());
static_assert(CalendarDay::fromCivil(9999, 12, 31) == CalendarDay::last());
static_assert(!CalendarDay::first().plusDays(-1) && !CalendarDay::last().plusDays(1));
static_assert(CalendarDay::fromYmd(20240229)->ymd() == 20240229 && !CalendarDay::fromYmd(20230229));
static_assert(CalendarDay::fromYmd(20240102)->weekday() == Weekday::kTuesday);

// The value of text[from, from + count) when it is decimal digits only; -1 otherwise.
int digitsAt(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

void writeDigits(int value, char* out, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

std::optional<CalendarDay> CalendarDay::fromIso(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = digitsAt(text, 0, 4);
  const int month = digitsAt(text, 5, 2);
  const int day = digitsAt(text, 8, 2);
  if (year < 0 || month < 0 || day < 0) return std::nullopt;
  return fromCivil(year, month, day);
}

std::string CalendarDay::iso() const {
  const Civil parts = civil();
  std::string text = "0000-00-00";
  writeDigits(parts.year, &text[0], 4);
  writeDigits(parts.month, &text[5], 2);
  writeDigits(parts.day, &text[8], 2);
  return text;
}

std::ostream& operator<<(std::ostream& out, CalendarDay day) { return out << day.iso(); }

}  // namespace ttservice
