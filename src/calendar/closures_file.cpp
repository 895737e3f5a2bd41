// The lines of the closures table, read as the generator of the calendar
// files reads them (CSV, the header first), so that a table one accepts the
// other does too.
#include "calendar/closures_file.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ttservice/calendar_date.h"
#include "ttutils/shown_text.h"

namespace ttservice {

const char kClosuresHeader[] = "first,last,standing,reason,notice";

namespace {

constexpr std::size_t kColumns = 5;

// Reads the quoted field that starts at line[i] == '"' and the comma after it.
std::string readQuoted(const std::string& line, std::size_t& i, std::string& field) {
  for (++i; i < line.size(); ++i) {
    if (line[i] != '"') {
      field.push_back(line[i]);
    } else if (i + 1 < line.size() && line[i + 1] == '"') {
      field.push_back('"');
      ++i;
    } else {
      ++i;
      if (i < line.size() && line[i] != ',') return "text after the closing quote of a field";
      return std::string();
    }
  }
  return "a quoted field is not closed on its line (a closure is one line)";
}

std::string splitFields(const std::string& line, std::vector<std::string>& fields) {
  std::size_t i = 0;
  for (;;) {
    fields.emplace_back();
    if (i < line.size() && line[i] == '"') {
      std::string reason = readQuoted(line, i, fields.back());
      if (!reason.empty()) return reason;
    } else {
      const std::size_t comma = std::min(line.find(',', i), line.size());
      fields.back().assign(line, i, comma - i);
      i = comma;
    }
    if (i >= line.size()) return std::string();
    ++i;  // the comma
  }
}

const std::pair<const char*, DayStanding> kStandings[] = {
    {"official", DayStanding::kOfficial},
    {"provisional", DayStanding::kProvisional},
};

std::string readRow(const std::vector<std::string>& fields, TradeCalendar::Closure& closure) {
  if (fields.size() != kColumns) {
    return std::to_string(fields.size()) + " fields, a row has " + std::to_string(kColumns) + " (" + kClosuresHeader +
           ")";
  }
  const char* names[] = {"first", "last"};
  CalendarDay* ends[] = {&closure.first, &closure.last};
  for (int i = 0; i < 2; ++i) {
    const std::optional<CalendarDay> end = CalendarDay::fromIso(fields[i]);
    if (!end) return std::string(names[i]) + " '" + shownText(fields[i]) + "' is not a real date YYYY-MM-DD";
    *ends[i] = *end;
  }
  const auto* standing = std::find_if(std::begin(kStandings), std::end(kStandings),
                                      [&](const auto& entry) { return fields[2] == entry.first; });
  if (standing == std::end(kStandings))
    return "standing '" + shownText(fields[2]) + "' is neither official nor provisional";
  closure.standing = standing->second;
  closure.reason = fields[3];
  closure.notice = fields[4];
  return std::string();
}

}  // namespace

std::string readClosuresLine(const std::string& line, std::int64_t lineNumber, ClosuresFile& file) {
  const bool bom = lineNumber == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0;
  const std::string text = bom ? line.substr(3) : line;
  if (!file.headerSeen) {
    if (!text.empty() && text[0] == '#') return std::string();
    if (text != kClosuresHeader) {
      return std::string("the header must be ") + kClosuresHeader + " (after the '#' comments), not '" +
             shownText(text) + "'";
    }
    file.headerSeen = true;
    return std::string();
  }
  std::vector<std::string> fields;
  std::string reason = splitFields(text, fields);
  TradeCalendar::Closure closure{{}, {}, DayStanding::kOfficial, {}, {}};
  if (reason.empty()) reason = readRow(fields, closure);
  if (!reason.empty()) return reason;
  file.closures.push_back(std::move(closure));
  file.lineOf.push_back(lineNumber);
  return std::string();
}

std::string finishClosuresFile(const std::string& path, const ClosuresFile& file) {
  if (file.headerSeen) return std::string();
  return path + ": no header line " + kClosuresHeader;
}

}  // namespace ttservice
