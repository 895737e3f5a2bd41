// The lines of venues.csv and sessions.csv.
#include "venues/venue_rows.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "ttutils/data_file.h"
#include "ttutils/decimal_text.h"
#include "ttutils/line_reader.h"
#include "ttutils/shown_text.h"

namespace ttservice {

// Turns the text of the venues and sessions tables into typed rows. readTable walks a file line by
// line, settles the header first, then splits the rest on commas and hands them to the row
// callback. readVenueRow and readSessionRow take such a split row, check the field count before
// touching a field by its index, and fill the row struct. A refusal travels up as a non-empty
// string and readTable puts the file's path and line in front, so the first refused row ends the
// read.
const char kVenuesHeader[] = "venue,title,markets,first_day,calendar,night_rule,source";
const char kSessionsHeader[] = "venue,group,codes,when,phase,start,end,from,until,source";

namespace {

// Keeps empty parts, since a field's position gives its meaning: "a,,b" gives three parts, a
// trailing separator adds an empty last one, and an empty text gives one empty part, not none.
std::vector<std::string> splitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t at = std::min(text.find(separator, begin), text.size());
    parts.push_back(text.substr(begin, at - begin));
    if (at == text.size()) return parts;
    begin = at + 1;
  }
}

// The count wanted comes from the header itself, 7 for venues and 10 for sessions, so a column
// added there is demanded of every row. The row readers index fields without further checks and
// rely on this running first.
std::string fieldCount(const std::vector<std::string>& fields, const char* header) {
  const std::size_t wanted = splitOn(header, ',').size();
  if (fields.size() == wanted) return std::string();
  return std::to_string(fields.size()) + " fields, a row has " + std::to_string(wanted) + " (" + header + ")";
}

// An optional YYYY-MM-DD field.
std::string readDay(const std::string& text, const char* name, std::optional<CalendarDay>& day) {
  // Cleared first, so that an empty field leaves no day behind from an earlier use of the row.
  day.reset();
  if (text.empty()) return std::string();
  day = CalendarDay::fromIso(text);
  return day ? std::string() : std::string(name) + " '" + text + "' is not a real date YYYY-MM-DD";
}

// HH:MM of 00:00..23:59, as seconds after midnight.
std::string readClock(const std::string& text, const char* name, std::int32_t& seconds) {
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  // The digit test on the first character of each half refuses a sign that would still fit the
  // five characters, as in "+9:30".
  const bool shaped = text.size() == 5 && text[2] == ':' && std::isdigit(static_cast<unsigned char>(text[0])) &&
                      std::isdigit(static_cast<unsigned char>(text[3]));
  if (!shaped || !parseDecimalInt32(text.substr(0, 2), hours) || !parseDecimalInt32(text.substr(3), minutes) ||
      hours > 23 || minutes > 59) {
    return std::string(name) + " '" + text + "' is not a time HH:MM";
  }
  // 09:30 gives (9 * 60 + 30) * 60 = 34200. A refused text leaves `seconds` as it was.
  seconds = (hours * 60 + minutes) * 60;
  return std::string();
}

const std::pair<const char*, SessionWhen> kWhens[] = {
    {"day", SessionWhen::kDay},
    {"night", SessionWhen::kNight},
    {"no night", SessionWhen::kNoNight},
    {"no night session", SessionWhen::kNoNightSession},
};

// The text must match an entry of kWhens exactly, in case and spaces too.
std::string readWhen(const std::string& text, SessionWhen& when) {
  const auto* found =
      std::find_if(std::begin(kWhens), std::end(kWhens), [&](const auto& entry) { return text == entry.first; });
  if (found == std::end(kWhens)) return "when '" + text + "' is none of day, night, no night, no night session";
  when = found->second;
  return std::string();
}

// The phase and its times; a night phase ending before it starts ends after midnight.
std::string readTimes(const std::vector<std::string>& fields, SessionRow& row) {
  // A pause says on which trade dates no night is held, so it has no times of its own; both dates
  // are required because addSession dereferences them unchecked.
  const bool pause = row.when == SessionWhen::kNoNightSession;
  if (pause) {
    if (!fields[4].empty() || !fields[5].empty() || !fields[6].empty())
      return "a no night session row has no phase, start or end";
    if (!row.from || !row.until) return "a no night session row needs its from and until";
    return std::string();
  }
  const std::optional<TradingPhase> phase = tradingPhaseNamed(fields[4]);
  if (!phase || *phase == TradingPhase::kClosed) return "phase '" + fields[4] + "' is no phase of a schedule";
  row.phase = *phase;
  std::string reason = readClock(fields[5], "start", row.start);
  if (reason.empty()) reason = readClock(fields[6], "end", row.end);
  if (!reason.empty()) return reason;
  // A night from 21:00 to 02:30 reads as 75600 and 9000, and the end becomes 9000 + 86400 = 95400.
  // Once this is passed every phase has end > start, which the overlap checks of the builder count
  // on.
  if (row.end <= row.start) {
    if (row.when != SessionWhen::kNight) return "end " + fields[6] + " is not after start " + fields[5];
    row.end += static_cast<std::int32_t>(kSecondsPerDay);
  }
  return std::string();
}

}  // namespace

TTError readTable(const std::string& path, const char* header,
                  const std::function<std::string(const std::vector<std::string>&, std::int64_t)>& row) {
  std::string file;  // read whole, so that a file rewritten meanwhile is read old or new
  TTError error = readDataFile(path, file);
  if (!error.isSuccess()) return error;
  TextStream in(file);
  LineReader lines(in, path);
  std::string line;
  bool headerSeen = false;
  while (lines.next(line)) {
    // Done before the two tests below: with the byte order mark still in front, neither a '#' nor
    // the header would be recognised on the first line.
    if (lines.lineNumber() == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    // Comments are skipped only above the header. After it a line starting with '#' is handed to
    // `row` like any other.
    if (!headerSeen && !line.empty() && line[0] == '#') continue;
    if (!headerSeen) {
      if (line != header)
        return TTError(Venues::kFileMalformed,
                       lines.atLine(std::string("the header must be ") + header + ", not '" + shownText(line) + "'"));
      headerSeen = true;
      continue;
    }
    const std::string reason = row(splitOn(line, ','), lines.lineNumber());
    // The reasons quote the row's fields: shown escaped and cut.
    if (!reason.empty()) return TTError(Venues::kFileMalformed, lines.atLine(shownText(reason)));
  }
  // The loop also ends when the reader fails, so its error is looked at before the missing header;
  // otherwise a read that broke off early would be reported as a file without one.
  if (!lines.error().empty())
    return TTError(lines.readFailed() ? Venues::kFileUnreadable : Venues::kFileMalformed, lines.error());
  if (!headerSeen) return TTError(Venues::kFileMalformed, path + ": no header line " + header);
  return TTError();
}

std::string readVenueRow(const std::vector<std::string>& fields, VenueRow& row) {
  std::string reason = fieldCount(fields, kVenuesHeader);
  if (!reason.empty()) return reason;
  if (fields[0].empty()) return "a venue needs its name";
  row.venue.name = fields[0];
  row.venue.title = fields[1];
  row.venue.markets.clear();
  // An empty markets field splits into one empty part, so it is refused here just as a doubled
  // space is, and a venue that is read has at least one market.
  for (const std::string& market : splitOn(fields[2], ' ')) {
    if (market.empty()) return "markets '" + fields[2] + "' holds an empty market code";
    row.venue.markets.push_back(market);
  }
  reason = readDay(fields[3], "first_day", row.venue.firstDay);
  if (!reason.empty()) return reason;
  row.calendar = fields[4];
  if (row.calendar != "mainland") return "calendar '" + row.calendar + "' is not mainland, the one calendar loaded";
  if (fields[5] != "cited" && fields[5] != "assumed")
    return "night_rule '" + fields[5] + "' is neither cited nor assumed";
  row.nightRuleAssumed = fields[5] == "assumed";
  row.venue.source = fields[6];
  return std::string();
}

// `row.line` is not set here; the caller has to fill it in, as the builder names it in its
// refusals.
std::string readSessionRow(const std::vector<std::string>& fields, SessionRow& row) {
  std::string reason = fieldCount(fields, kSessionsHeader);
  if (!reason.empty()) return reason;
  row.venue = fields[0];
  row.group = fields[1];
  row.codes = fields[2];
  if (row.venue.empty() || row.group.empty() || row.codes.empty()) return "a row needs its venue, group and codes";
  reason = readWhen(fields[3], row.when);
  // The dates are read ahead of the times because readTimes needs to know whether a pause has
  // both.
  if (reason.empty()) reason = readDay(fields[7], "from", row.from);
  if (reason.empty()) reason = readDay(fields[8], "until", row.until);
  if (!reason.empty()) return reason;
  // `until` is the first date no longer covered, so equal dates would cover nothing.
  if (row.from && row.until && *row.until <= *row.from) return "until " + fields[8] + " is not after from " + fields[7];
  reason = readTimes(fields, row);
  row.source = fields[9];
  return reason;
}

}  // namespace ttservice
