#ifndef TTSERVICE_VENUES_H_
#define TTSERVICE_VENUES_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/calendar_day.h"
#include "ttservice/export.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trading_phase.h"
#include "ttutils/load_errors.h"
#include "ttutils/loaded_generation.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// One venue: an exchange with the market codes it answers to, the trade
// calendar it keeps and the day it first traded.
struct Venue {
  std::string name;                     // "SHFE"
  std::string title;                    // "Shanghai Futures Exchange"
  std::vector<std::string> markets;     // every spelling it answers to, exact: {"SF", "SHFE"}
  std::optional<CalendarDay> firstDay;  // its first trade date; none: its calendar's own first
  std::string source;                   // what the row rests on
};

// Which schedule of a venue a code follows: what Venues::listing finds, so
// that many questions about one instrument look it up once.
struct Listing {
  std::int32_t venue = -1;  // -1: no venue has the market
  std::int32_t group = -1;  // -1: the venue has no schedule for the code (unknown board or product)

  bool hasVenue() const { return venue >= 0; }
  bool hasSchedule() const { return group >= 0; }
};

// The venues of the mainland markets with their trade dates and their
// trading hours, as the data folder's venues.csv and sessions.csv give them.
//
// Immutable once built, shared as std::shared_ptr<const Venues>: any number
// of threads may ask at once. The one-moment questions (listing, phase,
// tradeDateOf, nextOpen, nextClose, schedule, isTradeDate and the steps)
// take no lock and allocate nothing.
//
// Trade dates: every venue reads one calendar (the mainland closures, as
// TradeCalendar answers them) and has no trade date before its own first
// day. A market code that no venue claims answers std::nullopt.
//
// Hours: a schedule belongs to a board (stock codes by prefix, "600*") or a
// product (futures codes by the letters before their digits: "cu" of cu2502,
// "m" of m2501-C-3000, "SR" of SR501), and is a list of phases, each in
// force from a date. A night session is held on the evening of the trade
// date before the one it belongs to, unless the venue is closed on a weekday
// between the two (the eve of a holiday closure; a weekend does not cancel
// it) or the sessions file suspends night sessions then; the opening call
// auction moves to the morning when no night session was held. A code no
// schedule covers answers TradingPhase::kUnknown, never a guess.
class TTSERVICE_EXPORT Venues {
 public:
  // Error identifiers of load() (ttutils/load_errors.h lists every loader's).
  static constexpr int kFileUnreadable = load_errors::kFileUnreadable;  // a file cannot be opened or read
  static constexpr int kFileMalformed = load_errors::kFileMalformed;    // a line is refused

  // Reads venues.csv and sessions.csv (`#` comment lines, a header line, one
  // row a line, see data/) over `mainland`, the calendar every venue of
  // calendar "mainland" keeps. Sets `venues` and succeeds, or leaves it as
  // it was and returns the error, "file:line: reason" for a refused line.
  static TTError load(const std::string& venuesPath, const std::string& sessionsPath,
                      boost::shared_ptr<const TradeCalendar> mainland, std::shared_ptr<const Venues>& venues);

  // No venue: every market answers std::nullopt and every phase kUnknown.
  static std::shared_ptr<const Venues> empty();

  ~Venues();
  Venues(const Venues&) = delete;
  Venues& operator=(const Venues&) = delete;

  // --- venues and their trade dates ---
  const std::vector<Venue>& venues() const;
  // The venue a market code belongs to; null for none.
  const Venue* venueOf(std::string_view market) const;
  // The calendar `market` keeps, cut at its venue's first day by the
  // questions below; null for a market without a venue.
  const TradeCalendar* calendarOf(std::string_view market) const;
  std::optional<TradeFlagAnswer> isTradeDate(std::string_view market, CalendarDay day) const;
  std::optional<TradeDateAnswer> nextTradeDate(std::string_view market, CalendarDay day) const;
  std::optional<TradeDateAnswer> previousTradeDate(std::string_view market, CalendarDay day) const;
  // The trade dates of [from, to], ascending (empty for no venue).
  std::vector<CalendarDay> tradeDates(std::string_view market, CalendarDay from, CalendarDay to) const;
  // The venue's known trade dates: from its first day (or the calendar's
  // first) to the calendar's last known day; none without a venue or span.
  std::optional<TradeCalendar::Span> knownSpan(std::string_view market) const;

  // --- trading hours ---
  // The schedule a code of `market` follows.
  Listing listing(std::string_view market, std::string_view code) const;
  // The name of a listing's schedule group, "stocks main board", "cu al zn
  // ..." (empty for none), and the source its rows cite.
  std::string_view groupName(const Listing& listing) const;
  std::string_view groupSource(const Listing& listing) const;

  // The phase `moment` lies in, with its bounds and the trade date it
  // counts on. Closed spans run from the end of one phase to the start of
  // the next (kNoMoment where the data end).
  PhaseAnswer phase(const Listing& listing, std::int64_t moment) const;
  PhaseAnswer phase(std::string_view market, std::string_view code, std::int64_t moment) const {
    return phase(listing(market, code), moment);
  }
  // The trade date a moment counts on: that of the phase it lies in (a night
  // session: the next trade date); for a moment outside every phase, the
  // Beijing date when it is a trade date, else the next trade date.
  TradeDateOfAnswer tradeDateOf(const Listing& listing, std::int64_t moment) const;
  // Trading time is a run of phases that accept or match orders
  // (isTradingPhase). nextOpen: the start of the first run that starts at
  // `moment` or later; nextClose: the end of the first run that ends after
  // `moment` (the run `moment` lies in, if any). A break or closed time ends
  // a run. kNoMoment when none lies within the next trade dates of the data.
  MomentAnswer nextOpen(const Listing& listing, std::int64_t moment) const;
  MomentAnswer nextClose(const Listing& listing, std::int64_t moment) const;
  // The phases of trade date `day` (none when it is no trade date of the
  // venue), the night before included.
  TradeDateSchedule schedule(const Listing& listing, CalendarDay day) const;

  // What the value holds, the library's own.
  struct Data;

 private:
  explicit Venues(std::unique_ptr<const Data> data);
  friend struct VenuesBuilder;  // builds the value from the files' rows

  std::unique_ptr<const Data> data_;
};

// The venues the library's own questions answer from (the tool, the
// bindings): those of the loaded generation (ttutils/loaded_generation.h)
// once a data folder is loaded, else the ones published here; readers keep
// the value they read for as long as they hold it. A question pins them
// with publishedVenues().read() (no lock, no shared count); currentVenues()
// takes a lock: use it to keep a value, not per question. Before any load
// they are Venues::empty(). publishVenues gives the process venues of its
// own, which loads no longer replace; followLoadedVenues (what the loader
// does) answers from the loaded generation again.
TTSERVICE_EXPORT void publishVenues(std::shared_ptr<const Venues> venues);
TTSERVICE_EXPORT void followLoadedVenues() noexcept;
TTSERVICE_EXPORT const OwnOrLoaded<Venues>& publishedVenues();
TTSERVICE_EXPORT std::shared_ptr<const Venues> currentVenues();

// Now, as the registered primitive's getCurrentTime() gives it (the
// platform clock when none is registered): what a question without a time asks.
TTSERVICE_EXPORT std::int64_t currentMoment();

}  // namespace ttservice

#endif  // TTSERVICE_VENUES_H_
