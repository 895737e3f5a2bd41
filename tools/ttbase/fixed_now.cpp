#include "fixed_now.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace ttbase_tool {
namespace {

const int kFirstYear = 1400;

bool allDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

int number(const std::string& text, std::size_t pos, std::size_t len) { return std::stoi(text.substr(pos, len)); }

}  // namespace

std::optional<FixedNow> parseFixedNow(const std::string& text) {
  if ((text.size() != 8 && text.size() != 14) || !allDigits(text)) return std::nullopt;
  std::tm fields{};
  fields.tm_year = number(text, 0, 4) - 1900;
  fields.tm_mon = number(text, 4, 2) - 1;
  fields.tm_mday = number(text, 6, 2);
  if (text.size() == 14) {
    fields.tm_hour = number(text, 8, 2);
    fields.tm_min = number(text, 10, 2);
    fields.tm_sec = number(text, 12, 2);
  }
  fields.tm_isdst = -1;
  const std::tm wanted = fields;
  // The calculator's dates begin in 1400: an earlier "now" could name no
  // trade date.
  if (wanted.tm_year < kFirstYear - 1900) return std::nullopt;

  // mktime normalises out-of-range fields (the 30th of February becomes a
  // day of March); a moment is real only when nothing had to move. Its
  // answer -1 is also a real moment (one second before the epoch, a local
  // time of 1970 east of Greenwich): only a weekday left unset marks failure.
  fields.tm_wday = -1;
  const std::time_t seconds = std::mktime(&fields);
  if (fields.tm_wday < 0) return std::nullopt;
  if (fields.tm_year != wanted.tm_year || fields.tm_mon != wanted.tm_mon || fields.tm_mday != wanted.tm_mday ||
      fields.tm_hour != wanted.tm_hour || fields.tm_min != wanted.tm_min || fields.tm_sec != wanted.tm_sec) {
    return std::nullopt;
  }
  FixedNow now;
  now.seconds = static_cast<double>(seconds);
  now.date = (wanted.tm_year + 1900) * 10000 + (wanted.tm_mon + 1) * 100 + wanted.tm_mday;
  now.time = wanted.tm_hour * 10000 + wanted.tm_min * 100 + wanted.tm_sec;
  return now;
}

}  // namespace ttbase_tool
