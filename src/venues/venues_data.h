#ifndef TTSERVICE_SRC_VENUES_VENUES_DATA_H_
#define TTSERVICE_SRC_VENUES_VENUES_DATA_H_

#include <cstdint>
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
  std::string market;          // kMarketPrefix: the market code the pattern is for
  std::string text;            // the prefix or the text contained
  std::uint64_t product = 0;   // kProduct: the letters packed (see packedProduct)
  std::int32_t group = 0;
};

// Trade dates [from, until) whose night session is not held.
struct NightPause {
  CalendarDay from;
  CalendarDay until;
};

struct VenueHours {
  bool nightRuleAssumed = false;
  std::vector<CodePattern> patterns;  // in matching order
  std::vector<NightPause> pauses;
};

struct Venues::Data {
  boost::shared_ptr<const TradeCalendar> calendar;  // the mainland calendar every venue keeps
  std::vector<Venue> venues;
  std::vector<VenueHours> hours;                        // beside venues
  std::vector<std::pair<std::string, std::int32_t>> markets;  // market code -> venue
  std::vector<ScheduleGroup> groups;
};

// Up to eight letters of a futures product packed into one integer (0 for
// none, or for more than eight), so that a product is found by comparing
// integers.
std::uint64_t packedProduct(std::string_view letters);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_VENUES_VENUES_DATA_H_
