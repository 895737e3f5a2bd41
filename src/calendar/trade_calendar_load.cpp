// TradeCalendar::load: the official calendar file and the provisional one
// beside it, read with the LineReader of the data-file loaders so that their
// faults read alike ("file:line: reason").
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <utility>

#include "calendar/day_number.h"
#include "ttservice/trade_calendar.h"
#include "ttutils/line_reader.h"

namespace ttservice {
namespace {

using Span = TradeCalendar::Span;

// What one calendar file holds.
struct CalendarFile {
  std::vector<int> dates;
  std::map<int, int> lineOf;  // date -> its line, for the messages of later checks
  Span span{0, 0};
  bool spanGiven = false;
};

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\f\v";
  const std::string::size_type first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The YYYYMMDD of a real YYYY-MM-DD text; 0 otherwise.
int isoDate(const std::string& text) {
  int date = 0;
  if (text.size() != 10 || !parseDateText(text, &date, nullptr)) return 0;
  return date;
}

// Reads the span of a `<key>: YYYY-MM-DD to YYYY-MM-DD` comment; false with
// *reason set when the comment names the key but not a span.
bool readSpanComment(const std::string& comment, const std::string& key, CalendarFile& file, std::string* reason) {
  const std::string text = trimmed(comment);
  if (text.compare(0, key.size() + 1, key + ":") != 0) return true;  // another comment
  const std::string span = trimmed(text.substr(key.size() + 1));
  const int first = span.size() == 24 && span.compare(10, 4, " to ") == 0 ? isoDate(span.substr(0, 10)) : 0;
  const int last = first != 0 ? isoDate(span.substr(14, 10)) : 0;
  if (last == 0 || last < first) {
    *reason = "not a span of the form '# " + key + ": YYYY-MM-DD to YYYY-MM-DD': '#" + comment + "'";
    return false;
  }
  if (file.spanGiven) {
    *reason = "the " + key + " span is given twice";
    return false;
  }
  file.span = {first, last};
  file.spanGiven = true;
  return true;
}

// Empty when the line is read (a date, a comment or nothing), otherwise why it is refused.
std::string readLine(const std::string& line, int lineNumber, const std::string& key, CalendarFile& file) {
  const std::string::size_type hash = line.find('#');
  std::string reason;
  if (hash != std::string::npos && !readSpanComment(line.substr(hash + 1), key, file, &reason)) return reason;
  const std::string text = trimmed(line.substr(0, hash));
  if (text.empty()) return std::string();
  const int date = isoDate(text);
  if (date == 0) return "not a real date of the form YYYY-MM-DD: '" + text + "'";
  if (daynum::isWeekend(daynum::fromDate(date))) return "a weekend day is never a trade date: '" + text + "'";
  const auto seen = file.lineOf.emplace(date, lineNumber);
  if (!seen.second) return "date already listed on line " + std::to_string(seen.first->second) + ": '" + text + "'";
  file.dates.push_back(date);
  return std::string();
}

bool readCalendarFile(const std::string& path, const std::string& key, CalendarFile& file, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = LineReader::cannotOpen(path);
    return false;
  }
  LineReader lines(in, path);
  std::string line;
  while (lines.next(line)) {
    const std::string reason = readLine(line, lines.lineNumber(), key, file);
    if (!reason.empty()) {
      *error = lines.atLine(reason);
      return false;
    }
  }
  if (!lines.error().empty()) {
    *error = lines.error();
    return false;
  }
  if (!file.spanGiven && !file.dates.empty()) {
    file.span = {file.lineOf.begin()->first, file.lineOf.rbegin()->first};  // first to last date
  }
  for (const auto& entry : file.lineOf) {
    if (entry.first < file.span.first || entry.first > file.span.last) {
      *error = path + ":" + std::to_string(entry.second) + ": " + formatIsoDate(entry.first) + " lies outside the " +
               key + " span " + formatIsoDate(file.span.first) + " to " + formatIsoDate(file.span.last);
      return false;
    }
  }
  return true;
}

bool fileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

boost::shared_ptr<const TradeCalendar> TradeCalendar::load(const std::string& path, const std::string& provisionalPath,
                                                           std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  CalendarFile official;
  if (!readCalendarFile(path, "official", official, error)) return nullptr;
  CalendarFile provisional;
  const bool withProvisional = !provisionalPath.empty() && fileExists(provisionalPath);
  if (withProvisional && !readCalendarFile(provisionalPath, "provisional", provisional, error)) return nullptr;
  const std::string source = withProvisional ? path + " + " + provisionalPath : path;
  try {
    return build(official.dates, official.span, provisional.dates, provisional.span, source);
  } catch (const std::invalid_argument& e) {
    // What the lines cannot show: spans that do not fit together.
    *error = (withProvisional ? provisionalPath : path) + ": " + e.what();
    return nullptr;
  }
}

}  // namespace ttservice
