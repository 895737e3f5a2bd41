// The lines of one calendar file: its dates and its span comment, and the
// checks of the whole file once they are read.
#include "calendar/calendar_file.h"

#include <algorithm>

#include "ttservice/calendar_date.h"

namespace ttservice {
namespace {

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\f\v";
  const std::string::size_type first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Reads the span of a `<key>: YYYY-MM-DD to YYYY-MM-DD` comment; false with
// *reason set when the comment names the key but not a span.
bool readSpanComment(const std::string& comment, const std::string& key, CalendarFile& file, std::string* reason) {
  const std::string text = trimmed(comment);
  if (text.compare(0, key.size() + 1, key + ":") != 0) return true;  // another comment
  const std::string span = trimmed(text.substr(key.size() + 1));
  const bool spanForm = span.size() == 24 && span.compare(10, 4, " to ") == 0;
  const std::optional<CalendarDay> first = spanForm ? CalendarDay::fromIso(span.substr(0, 10)) : std::nullopt;
  const std::optional<CalendarDay> last = first ? CalendarDay::fromIso(span.substr(14, 10)) : std::nullopt;
  if (!last || *last < *first) {
    *reason = "not a span of the form '# " + key + ": YYYY-MM-DD to YYYY-MM-DD': '#" + comment + "'";
    return false;
  }
  if (file.spanGiven) {
    *reason = "the " + key + " span is given twice";
    return false;
  }
  file.span = TradeCalendar::Span{*first, *last};
  file.spanGiven = true;
  return true;
}

}  // namespace

std::string readCalendarLine(const std::string& line, std::int64_t lineNumber, const std::string& key,
                             CalendarFile& file) {
  const std::string::size_type hash = line.find('#');
  std::string reason;
  if (hash != std::string::npos && !readSpanComment(line.substr(hash + 1), key, file, &reason)) return reason;
  const std::string text = trimmed(line.substr(0, hash));
  if (text.empty()) return std::string();
  const std::optional<CalendarDay> date = CalendarDay::fromIso(text);
  if (!date) return "not a real date of the form YYYY-MM-DD: '" + text + "'";
  if (date->isWeekend()) return "a weekend day is never a trade date: '" + text + "'";
  const auto seen = file.lineOf.emplace(*date, lineNumber);
  if (!seen.second) return "date already listed on line " + std::to_string(seen.first->second) + ": '" + text + "'";
  file.dates.push_back(*date);
  return std::string();
}

std::string finishCalendarFile(const std::string& path, const std::string& key, CalendarFile& file) {
  if (!file.spanGiven && !file.dates.empty()) {
    file.span = TradeCalendar::Span{file.lineOf.begin()->first, file.lineOf.rbegin()->first};  // first to last date
  }
  if (!file.span) return std::string();
  const auto outside = std::find_if(file.lineOf.begin(), file.lineOf.end(), [&](const auto& entry) {
    return entry.first < file.span->first || entry.first > file.span->last;
  });
  if (outside == file.lineOf.end()) return std::string();
  return path + ":" + std::to_string(outside->second) + ": " + outside->first.iso() + " lies outside the " + key +
         " span " + file.span->first.iso() + " to " + file.span->last.iso();
}

}  // namespace ttservice
