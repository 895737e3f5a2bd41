#include "calendar/date_text.h"

#include <typeinfo>

#include <boost/lexical_cast.hpp>

namespace ttservice {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A date part is digits and nothing else: a sign or a blank is refused like
// a letter, with the conversion error of boost::lexical_cast.
int readDecimalPart(const std::string& text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!isDigit(text[i])) throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool textOfDayIsAfter(CalendarDay day, const std::string& text) { return day.iso() > text; }

}  // namespace

std::optional<CalendarDay> firstDayWithTextAfter(const std::string& text) {
  CalendarDay before = CalendarDay::first();
  CalendarDay after = CalendarDay::last();
  if (textOfDayIsAfter(before, text)) return before;
  if (!textOfDayIsAfter(after, text)) return std::nullopt;
  // Invariant: `before`'s text does not sort after `text`, `after`'s does.
  while (after - before > 1) {
    const CalendarDay middle = before + (after - before) / 2;
    (textOfDayIsAfter(middle, text) ? after : before) = middle;
  }
  return after;
}

boost::gregorian::date parseCompactDate(const std::string& text) {
  const int year = readDecimalPart(text, 0, 4);
  const int month = readDecimalPart(text, 4, 2);
  const int day = readDecimalPart(text, 6, 2);
  // Built one part at a time so the error names the first part that is off.
  const boost::gregorian::greg_year checkedYear(static_cast<unsigned short>(year));
  const boost::gregorian::greg_month checkedMonth(static_cast<unsigned short>(month));
  const boost::gregorian::greg_day checkedDay(static_cast<unsigned short>(day));
  return boost::gregorian::date(checkedYear, checkedMonth, checkedDay);
}

}  // namespace ttservice
