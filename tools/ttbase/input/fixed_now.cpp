#include "input/fixed_now.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "ttservice/calendar_date.h"

namespace ttbase_tool {
namespace {

const std::size_t kTimeDigits = 6;  // HHMMSS

bool allDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

int number(const std::string& text, std::size_t pos, std::size_t len) { return std::stoi(text.substr(pos, len)); }

// The length of the date part: YYYYMMDD or YYYY-MM-DD, with or without HHMMSS after it.
std::size_t dateLength(const std::string& text) {
  const bool dashed = text.size() >= 5 && text[4] == '-';
  return dashed ? 10 : 8;
}

bool sameDay(const std::tm& a, const std::tm& b) {
  return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

// Whether the local date at `seconds` lies before the day of `day`.
bool beforeDay(std::time_t seconds, const std::tm& day) {
  std::tm local{};
  localtime_r(&seconds, &local);
  if (local.tm_year != day.tm_year) return local.tm_year < day.tm_year;
  if (local.tm_mon != day.tm_mon) return local.tm_mon < day.tm_mon;
  return local.tm_mday < day.tm_mday;
}

// The first second of a local day whose midnight the clock skips (a
// daylight-saving change at midnight, as in America/Sao_Paulo until 2019):
// the day exists, it only begins later. `inDay` is a moment of that day.
std::time_t firstSecondOfDay(std::time_t inDay, const std::tm& day) {
  std::time_t before = inDay - std::time_t{2} * 24 * 3600;  // no zone skips more than a day
  std::time_t first = inDay;
  while (first - before > 1) {
    const std::time_t middle = before + (first - before) / 2;
    (beforeDay(middle, day) ? before : first) = middle;
  }
  return first;
}

}  // namespace

std::optional<FixedNow> parseFixedNow(const std::string& text) {
  const std::size_t length = dateLength(text);
  if (text.size() != length && text.size() != length + kTimeDigits) return std::nullopt;
  const std::optional<ttservice::CalendarDay> day = ttservice::parseDateText(text.substr(0, length), nullptr);
  if (!day) return std::nullopt;
  const int date = day->ymd();
  const std::string time = text.substr(length);
  if (!allDigits(time)) return std::nullopt;
  std::tm fields{};
  fields.tm_year = date / 10000 - 1900;
  fields.tm_mon = date / 100 % 100 - 1;
  fields.tm_mday = date % 100;
  if (!time.empty()) {
    fields.tm_hour = number(time, 0, 2);
    fields.tm_min = number(time, 2, 2);
    fields.tm_sec = number(time, 4, 2);
  }
  fields.tm_isdst = -1;
  const std::tm wanted = fields;

  // mktime normalises out-of-range fields (the 30th of February becomes a
  // day of March); a moment is real only when nothing had to move. Its
  // answer -1 is also a real moment (one second before the epoch, a local
  // time of 1970 east of Greenwich): only a weekday left unset marks failure.
  const bool dayOnly = time.empty();
  if (dayOnly) fields.tm_hour = 12;  // noon exists on every day; midnight may not
  fields.tm_wday = -1;
  std::time_t seconds = std::mktime(&fields);
  if (fields.tm_wday < 0) return std::nullopt;
  const bool sameTime =
      fields.tm_hour == wanted.tm_hour && fields.tm_min == wanted.tm_min && fields.tm_sec == wanted.tm_sec;
  if (!sameDay(fields, wanted) || (!dayOnly && !sameTime)) return std::nullopt;
  if (dayOnly) {
    seconds = firstSecondOfDay(seconds, wanted);
    localtime_r(&seconds, &fields);
  }
  FixedNow now;
  now.seconds = static_cast<double>(seconds);
  now.date = (fields.tm_year + 1900) * 10000 + (fields.tm_mon + 1) * 100 + fields.tm_mday;
  now.time = fields.tm_hour * 10000 + fields.tm_min * 100 + fields.tm_sec;
  return now;
}

}  // namespace ttbase_tool
