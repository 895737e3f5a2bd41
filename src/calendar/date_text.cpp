#include "calendar/date_text.h"

#include <stdexcept>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

namespace ttservice {
namespace {

using boost::gregorian::date;

void writeDigits(unsigned value, char* out, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal value of text[from, from + count), which must be digits only;
// -1 otherwise.
int digitsValue(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!isDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A date part is digits and nothing else: a sign or a blank is refused like
// a letter, with the conversion error of boost::lexical_cast.
int readDecimalPart(const std::string& text, std::size_t from, std::size_t count) {
  const int value = digitsValue(text, from, count);
  if (value < 0) throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
  return value;
}

// Built one part at a time so the error names the first part that is off.
date checkedDate(int year, int month, int day) {
  const boost::gregorian::greg_year checkedYear(static_cast<unsigned short>(year));
  const boost::gregorian::greg_month checkedMonth(static_cast<unsigned short>(month));
  const boost::gregorian::greg_day checkedDay(static_cast<unsigned short>(day));
  return date(checkedYear, checkedMonth, checkedDay);
}

bool textOfDayIsAfter(const date& day, const std::string& text) {
  IsoDateBuffer buffer;
  return formatIsoDate(day, buffer) > std::string_view(text);
}

}  // namespace

std::string_view formatIsoDate(const date& day, IsoDateBuffer& buffer) {
  const date::ymd_type ymd = day.year_month_day();
  writeDigits(ymd.year, buffer.text, 4);
  buffer.text[4] = '-';
  writeDigits(ymd.month, buffer.text + 5, 2);
  buffer.text[7] = '-';
  writeDigits(ymd.day, buffer.text + 8, 2);
  return std::string_view(buffer.text, sizeof buffer.text);
}

std::optional<date> parseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = digitsValue(text, 0, 4);
  const int month = digitsValue(text, 5, 2);
  const int day = digitsValue(text, 8, 2);
  if (year < 0 || month < 0 || day < 0) return std::nullopt;
  try {
    return checkedDate(year, month, day);
  } catch (const std::out_of_range&) {
    return std::nullopt;  // a text like 2024-02-30 names no day
  }
}

date firstDayWithTextAfter(const std::string& text) {
  date before(boost::gregorian::min_date_time);
  date after(boost::gregorian::max_date_time);
  if (textOfDayIsAfter(before, text)) return before;
  if (!textOfDayIsAfter(after, text)) return date(boost::gregorian::pos_infin);
  // Invariant: `before`'s text does not sort after `text`, `after`'s does.
  while ((after - before).days() > 1) {
    const date middle = before + boost::gregorian::days((after - before).days() / 2);
    (textOfDayIsAfter(middle, text) ? after : before) = middle;
  }
  return after;
}

date parseCompactDate(const std::string& text) {
  const int year = readDecimalPart(text, 0, 4);
  const int month = readDecimalPart(text, 4, 2);
  const int day = readDecimalPart(text, 6, 2);
  return checkedDate(year, month, day);
}

}  // namespace ttservice
