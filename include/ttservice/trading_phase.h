#ifndef TTSERVICE_TRADING_PHASE_H_
#define TTSERVICE_TRADING_PHASE_H_

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "ttservice/calendar_day.h"
#include "ttservice/export.h"

namespace ttservice {

// Moments are seconds since 1970-01-01 00:00 UTC, read in Beijing time
// (UTC+8, without daylight saving since 1991). kNoMoment stands for a bound
// that no data gives (an unknown phase, no later open known).
constexpr std::int64_t kNoMoment = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kBeijingOffsetSeconds = std::int64_t{8} * 3600;
constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 3600;

// What part of a venue's trading day a moment lies in.
enum class TradingPhase : std::uint8_t {
  kUnknown,               // no source gives the schedule of this board or product at this moment
  kClosed,                // no session: a day without trading, or before the first or after the last phase
  kOpeningCallAuction,    // orders and cancellations accepted, matched once at its end
  kOpeningCallNoCancel,   // the opening call auction's last part: orders accepted, cancellations refused
  kOpeningCallMatching,   // the call auction matches: no orders accepted
  kPreOpen,               // the wait before the open: orders accepted, not matched
  kContinuous,            // continuous auction
  kBreak,                 // between two sessions of one trade date
  kClosingCallAuction,    // orders accepted, matched once at its end
  kAfterHoursFixedPrice,  // after-hours trading at the closing price
  kNightSession,          // continuous auction in the evening, counted on the next trade date
};

// "unknown", "closed", "opening call auction", "opening call auction (no
// cancellations)", "opening call auction matching", "pre-open", "continuous
// auction", "break", "closing call auction", "after-hours fixed-price
// trading", "night session": the names the sessions file uses.
TTSERVICE_EXPORT const char* tradingPhaseName(TradingPhase phase);
// The phase of one of those names; none for any other text.
TTSERVICE_EXPORT std::optional<TradingPhase> tradingPhaseNamed(std::string_view name);

// Whether the exchange takes new orders in the phase.
constexpr bool acceptsOrders(TradingPhase phase) {
  switch (phase) {
    case TradingPhase::kOpeningCallAuction:
    case TradingPhase::kOpeningCallNoCancel:
    case TradingPhase::kPreOpen:
    case TradingPhase::kContinuous:
    case TradingPhase::kClosingCallAuction:
    case TradingPhase::kAfterHoursFixedPrice:
    case TradingPhase::kNightSession: return true;
    default: return false;
  }
}
// Whether orders are matched during the phase (a call auction matches only
// in its matching part or at its end, so not during it).
constexpr bool matchesOrders(TradingPhase phase) {
  return phase == TradingPhase::kContinuous || phase == TradingPhase::kNightSession ||
         phase == TradingPhase::kAfterHoursFixedPrice || phase == TradingPhase::kOpeningCallMatching;
}
// Whether a phase is trading time: the exchange accepts or matches orders.
constexpr bool isTradingPhase(TradingPhase phase) { return acceptsOrders(phase) || matchesOrders(phase); }

// How far an answer about hours can be trusted, weakest last: an answer
// takes the weakest standing of what it rests on.
enum class HoursStanding : std::uint8_t {
  kKnown,        // a cited schedule in force that day, on a day of the official calendar
  kProvisional,  // rests on a provisional calendar day (the exchange's notice is not out yet)
  kOutside,      // rests on a day outside the calendar's known span: the calendar's rule answers
  kAssumed,      // before the first date a schedule is cited for (its earliest rows are assumed), or a
                 // night session decided by a rule no source gives for that venue
  kUnknown,      // nothing known: an unknown market, board or product, or a moment outside 1400..9999
};

// "known", "provisional", "outside", "assumed", "unknown".
TTSERVICE_EXPORT const char* hoursStandingName(HoursStanding standing);

constexpr HoursStanding weakerStanding(HoursStanding a, HoursStanding b) { return a < b ? b : a; }

// The phase a moment lies in.
struct PhaseAnswer {
  TradingPhase phase = TradingPhase::kUnknown;
  std::int64_t start = kNoMoment;        // its first second; kNoMoment when unknown
  std::int64_t end = kNoMoment;          // the first second after it; kNoMoment when unknown
  std::optional<CalendarDay> tradeDate;  // the trade date the moment counts on (see Venues::tradeDateOf)
  HoursStanding standing = HoursStanding::kUnknown;

  bool acceptsOrders() const { return ttservice::acceptsOrders(phase); }
  bool matchesOrders() const { return ttservice::matchesOrders(phase); }
};

// A moment asked for (the next open, the next close), kNoMoment when none is
// known within the data.
struct MomentAnswer {
  std::int64_t moment = kNoMoment;
  std::optional<CalendarDay> tradeDate;  // the trade date of the session it opens or closes
  HoursStanding standing = HoursStanding::kUnknown;
};

// The trade date a moment counts on.
struct TradeDateOfAnswer {
  std::optional<CalendarDay> tradeDate;  // none when unknown
  HoursStanding standing = HoursStanding::kUnknown;
};

// One phase of a trade date's schedule, [start, end).
struct PhaseSpan {
  TradingPhase phase = TradingPhase::kUnknown;
  std::int64_t start = 0;
  std::int64_t end = 0;
};

// The phases of one trade date in time order, the night session held the
// evening before included, the breaks between its sessions too. A fixed
// capacity, so that asking allocates nothing.
struct TradeDateSchedule {
  static constexpr int kMaxPhases = 16;

  CalendarDay tradeDate;
  bool isTradeDate = false;  // false: no phases (a closed day, or before the venue's first day)
  HoursStanding standing = HoursStanding::kUnknown;
  int count = 0;
  PhaseSpan phases[kMaxPhases];

  const PhaseSpan* begin() const { return phases; }
  const PhaseSpan* end() const { return phases + count; }
};

// A moment's Beijing date and second of that day (0..86399); none outside
// the days of CalendarDay.
struct BeijingTime {
  CalendarDay day;
  int secondOfDay = 0;
};
constexpr std::optional<BeijingTime> beijingTime(std::int64_t moment) {
  if (moment > std::numeric_limits<std::int64_t>::max() - kBeijingOffsetSeconds) return std::nullopt;
  const std::int64_t local = moment + kBeijingOffsetSeconds;
  std::int64_t days = local / kSecondsPerDay;
  std::int64_t second = local % kSecondsPerDay;
  if (second < 0) {
    second += kSecondsPerDay;
    --days;
  }
  const std::optional<CalendarDay> day = CalendarDay::fromDayNumber(days);
  if (!day) return std::nullopt;
  return BeijingTime{*day, static_cast<int>(second)};
}
// The moment of Beijing time `secondOfDay` seconds after the midnight that
// begins `day` (it may pass 86400: 02:30 after that day is 95400).
constexpr std::int64_t beijingMoment(CalendarDay day, std::int64_t secondOfDay) {
  return std::int64_t{day.dayNumber()} * kSecondsPerDay + secondOfDay - kBeijingOffsetSeconds;
}

// The moment of a time as people write it: "YYYY-MM-DD HH:MM[:SS]" (or with
// a 'T') in Beijing time, or ISO 8601 with an offset ("...+08:00", "...Z",
// "...+0800"). None for any other text, an unreal day or time included.
TTSERVICE_EXPORT std::optional<std::int64_t> parseMomentText(std::string_view text);
// "YYYY-MM-DD HH:MM:SS" of Beijing time; empty for kNoMoment or a moment
// outside the days of CalendarDay.
TTSERVICE_EXPORT std::string momentText(std::int64_t moment);

}  // namespace ttservice

#endif  // TTSERVICE_TRADING_PHASE_H_
