#include "calendar/date_text.h"

#include <typeinfo>

#include <boost/lexical_cast.hpp>

namespace ttservice {
namespace {

void writeDigits(unsigned value, char* out, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// lexical_cast alone would take "+1" and "-1" (and wrap the latter for
// unsigned types); a date part is digits and nothing else.
int readDecimalPart(const std::string& text, std::string::size_type from, std::string::size_type count) {
  const std::string part = text.substr(from, count);
  for (char c : part) {
    if (c < '0' || c > '9') throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
  }
  return boost::lexical_cast<int>(part);
}

}  // namespace

std::string_view formatIsoDate(const boost::gregorian::date& day, IsoDateBuffer& buffer) {
  const boost::gregorian::date::ymd_type ymd = day.year_month_day();
  writeDigits(ymd.year, buffer.text, 4);
  buffer.text[4] = '-';
  writeDigits(ymd.month, buffer.text + 5, 2);
  buffer.text[7] = '-';
  writeDigits(ymd.day, buffer.text + 8, 2);
  return std::string_view(buffer.text, sizeof buffer.text);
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
