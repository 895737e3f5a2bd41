#ifndef TTSERVICE_SRC_VENUES_VENUES_DATA_H_
#define TTSERVICE_SRC_VENUES_VENUES_DATA_H_

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/trade_calendar.h"
#include "ttservice/venues.h"

namespace ttservice {

// One phase of a schedule, in seconds after the midnight that begins the day
// it is held on (a night phase: the evening's day; its end may pass 86400).
struct PhaseRow {
  TradingPhase phase;
  std::int32_t start;
  std::int32_t end;
};

// The phases of a group in force from a trade date on, each list by start.
struct ScheduleVersion {
  std::optional<CalendarDay> from;  // none: since before the data
  std::vector<PhaseRow> night;      // held on the evening before
  std::vector<PhaseRow> day;        // of the trade date itself
  std::vector<PhaseRow> noNight;    // of the trade date, when its night was not held
};

struct ScheduleGroup {
  std::string name;
  std::string source;
  std::vector<ScheduleVersion> versions;  // by from; the first may be empty when the rows all start later
};

// How a code is matched to a group, the most specific kind first.
enum class PatternKind : std::uint8_t { kMarketPrefix, kContains, kProduct, kAny };
struct CodePattern {
  PatternKind kind;
  std::string market;         // kMarketPrefix: the market code the pattern is for
  std::string text;           // the prefix or the text contained
  std::uint64_t product = 0;  // kProduct: the letters packed (see packedProduct)
  std::int32_t group = 0;
};

// Trade dates [from, until) whose night session is not held.
struct NightPause {
  CalendarDay from;
  CalendarDay until;
};
inline bool operator==(const NightPause& a, const NightPause& b) { return a.from == b.from && a.until == b.until; }

// What a venue's questions ask of a day, worked out once per day of the
// calendar's known span so that a question reads it instead of stepping the
// calendar (see VenueDays, which answers the same for the days outside).
struct DayEntry {
  std::int32_t previous;   // the trade date before (a day number), kNoDayNumber for none
  std::int32_t onOrAfter;  // the day itself when it is a trade date, else the next
  std::int32_t next;       // the trade date after
  std::uint8_t standing;   // DayStanding of the day, and of each answer above
  std::uint8_t previousStanding;
  std::uint8_t onOrAfterStanding;
  std::uint8_t nextStanding;
  bool tradeDate;
  bool nightHeld;     // a trade date's night session, held on the evening of `previous`
  bool nightAssumed;  // decided by a rule no source gives for the venue
};
constexpr std::int32_t kNoDayNumber = INT32_MIN;
// The most days a table holds: about 180 years, some 1.5 MB.
constexpr int kMaxTableDays = 1 << 16;
// The most tables one value builds: venues alike in what a table keeps (their
// first day, night rule and pauses) share one, and a venues file of many
// unlike venues answers the others from the calendar instead of taking
// memory without bound.
constexpr int kMaxTables = 16;

struct VenueHours {
  bool nightRuleAssumed = false;
  std::vector<CodePattern> patterns;  // in matching order
  std::vector<NightPause> pauses;
  std::int32_t firstTableDay = 0;                      // the day number of (*table)[0]
  std::shared_ptr<const std::vector<DayEntry>> table;  // null: none, the calendar answers
};

struct Venues::Data {
  boost::shared_ptr<const TradeCalendar> calendar;  // the mainland calendar every venue keeps
  std::vector<Venue> venues;
  std::vector<VenueHours> hours;                              // beside venues
  std::vector<std::pair<std::string, std::int32_t>> markets;  // market code -> venue
  std::vector<ScheduleGroup> groups;
};

// Up to eight letters of a futures product packed into one integer (0 for
// none, or for more than eight), so that a product is found by comparing
// integers.
std::uint64_t packedProduct(std::string_view letters);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_VENUES_VENUES_DATA_H_
