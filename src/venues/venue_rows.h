#ifndef TTSERVICE_SRC_VENUES_VENUE_ROWS_H_
#define TTSERVICE_SRC_VENUES_VENUE_ROWS_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ttservice/venues.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// A row of venues.csv.
struct VenueRow {
  Venue venue;
  std::string calendar;
  bool nightRuleAssumed = false;
};

// A row of sessions.csv.
enum class SessionWhen : std::uint8_t { kDay, kNight, kNoNight, kNoNightSession };
struct SessionRow {
  std::string venue;
  std::string group;
  std::string codes;
  SessionWhen when = SessionWhen::kDay;
  TradingPhase phase = TradingPhase::kUnknown;
  std::int32_t start = 0;  // seconds after midnight
  std::int32_t end = 0;    // a night row's end after midnight is past 86400
  std::optional<CalendarDay> from;
  std::optional<CalendarDay> until;
  std::string source;
  std::int64_t line = 0;
};

extern const char kVenuesHeader[];
extern const char kSessionsHeader[];

// Reads a table of `#` comment lines, `header`, then rows of plain
// comma-separated fields (no quoting: the tables hold no commas). `row` gets
// each row's fields and its line number and answers why it refuses it
// (empty: read). "path:line: reason" for a refused line.
TTError readTable(const std::string& path, const char* header,
                  const std::function<std::string(const std::vector<std::string>&, std::int64_t)>& row);

// Each reads one row's fields; empty when read, else why it is refused.
std::string readVenueRow(const std::vector<std::string>& fields, VenueRow& row);
std::string readSessionRow(const std::vector<std::string>& fields, SessionRow& row);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_VENUES_VENUE_ROWS_H_
