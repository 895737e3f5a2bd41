#ifndef TTSERVICE_TRADE_CALENDAR_H_
#define TTSERVICE_TRADE_CALENDAR_H_

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/calendar_day.h"
#include "ttservice/export.h"
#include "ttutils/load_errors.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// What the calendar knows of a day.
enum class DayStanding {
  kOfficial,     // inside the span of the exchange's published calendar
  kProvisional,  // inside the provisional span: weekdays minus the statutory holidays and make-up days, notice not out
  kOutside,      // outside both spans: the calculator's rule answers (before: holiday; after: Monday-Friday)
  kInvalidDate   // what a caller answers for a YYYYMMDD or day number that names no day of 1400-01-01..9999-12-31
};

// "official", "provisional", "outside", "invalid date".
TTSERVICE_EXPORT const char* dayStandingName(DayStanding standing);

// An answer and the weakest standing of the days it rests on
// (official < provisional < outside < invalid date).
struct TradeDateAnswer {
  std::optional<CalendarDay> day;  // none when no such trade date exists before 1400 or after 9999
  DayStanding standing;            // kOutside when there is none
};
struct TradeCountAnswer {
  int count;
  DayStanding standing;
};
struct TradeFlagAnswer {
  bool value;
  DayStanding standing;
};

// The trade dates of an exchange: an official span (the published calendar),
// optionally followed by a provisional one, and the rule outside them: before
// the first known date no day is a trade date, after the last known date
// Monday to Friday are. Inside the spans weekends are never trade dates. An
// empty calendar (no spans) answers Monday to Friday everywhere, as the
// calculator does before anything is loaded.
//
// It answers in CalendarDay: a caller holding a YYYYMMDD or a day number
// converts it first (CalendarDay::fromYmd, fromDayNumber) and answers
// kInvalidDate itself for what names no day. A question whose answer may be
// no day at all (none left before 1400-01-01 or after 9999-12-31) says so
// with an empty TradeDateAnswer::day, standing kOutside.
//
// A calendar may carry the closures that explain its closed weekdays (the
// rows of closures.csv): their reasons and the notices they rest on.
//
// Immutable once built, shared as boost::shared_ptr<const TradeCalendar>: any
// number of threads may ask at once. A question about one date takes no lock
// and allocates nothing; only tradeDates, holidays, closures and yearCounts
// allocate the vectors they return.
class TTSERVICE_EXPORT TradeCalendar {
 public:
  // Both ends included.
  struct Span {
    CalendarDay first;
    CalendarDay last;
  };

  // One closure of the exchange on weekdays: why its days are no trade dates.
  struct Closure {
    CalendarDay first;     // its first closed weekday
    CalendarDay last;      // its last one; the weekends between are closed anyway
    DayStanding standing;  // kOfficial: the notice is out; kProvisional: not yet
    std::string reason;    // "Spring Festival"
    std::string notice;    // the notice or the rule it rests on
  };

  // Builds a calendar from sorted or unsorted trade dates. Throws
  // std::invalid_argument naming the date for a duplicate, a weekend, or a
  // date outside its span, and naming the span for a span that is reversed,
  // or a provisional span that does not start the day after the official one
  // ends, or dates given without their span (loaders report file faults
  // before this). `closures`, in date order without overlaps, each official
  // or provisional, must not close a trade date, nor any day after the known
  // span (where Monday to Friday trade: the calendar would contradict its
  // table); days before the span are closed anyway and may be explained.
  // A closure that breaks this is refused, naming it and the fault.
  static boost::shared_ptr<const TradeCalendar> build(const std::vector<CalendarDay>& officialDates,
                                                      std::optional<Span> official,
                                                      const std::vector<CalendarDay>& provisionalDates = {},
                                                      std::optional<Span> provisional = std::nullopt,
                                                      std::string source = "", std::vector<Closure> closures = {});

  // Error identifiers of load() (ttutils/load_errors.h lists every loader's).
  static constexpr int kFileUnreadable = load_errors::kFileUnreadable;  // a file cannot be opened or read
  static constexpr int kFileMalformed = load_errors::kFileMalformed;    // a line, or the provisional span, is refused

  // Loads calendar.txt (official) and, when `provisionalPath` is non-empty
  // and the file exists, calendar_provisional.txt, each read as
  // readCalendarFile (tttradedate/calendar_file.h) reads a calendar file:
  // one YYYY-MM-DD weekday a line, `#` comments, the span from the
  // `# official: YYYY-MM-DD to YYYY-MM-DD` (`# provisional: ...`) line, else
  // the first to the last date. Sets `calendar` and succeeds, or leaves
  // `calendar` as it was and returns the error: "file:line: reason" for a
  // refused line, "file: reason" for a file that cannot be read or a
  // provisional span that does not begin the day after the official one ends
  // (or follows an official file with neither dates nor span).
  static TTError load(const std::string& path, const std::string& provisionalPath,
                      boost::shared_ptr<const TradeCalendar>& calendar);
  // The same, with the closures of `closuresPath` (closures.csv: `#` comment
  // lines, the header first,last,standing,reason,notice, then one closure a
  // line, YYYY-MM-DD ends, fields CSV-quoted where needed) when it is
  // non-empty; the file must then exist. Its faults, and closures that
  // build() refuses, are "closures.csv:line: reason" (kFileMalformed).
  static TTError load(const std::string& path, const std::string& provisionalPath, const std::string& closuresPath,
                      boost::shared_ptr<const TradeCalendar>& calendar);

  // A calendar with no spans: Monday to Friday everywhere.
  static boost::shared_ptr<const TradeCalendar> empty();

  // Never kInvalidDate: every CalendarDay is a real day.
  DayStanding standing(CalendarDay day) const;         // O(1)
  TradeFlagAnswer isTradeDate(CalendarDay day) const;  // O(1)
  // The nth trade date after `day` (n >= 1); none (or n < 1) as
  // {std::nullopt, kOutside}. O(1), as are the steps below.
  TradeDateAnswer nextTradeDate(CalendarDay day, int n = 1) const;
  // The nth trade date before `day` (n >= 1); none as {std::nullopt, kOutside}.
  TradeDateAnswer previousTradeDate(CalendarDay day, int n = 1) const;
  // n = 0: `day` itself if it is a trade date, else the next one; n > 0 the
  // nth after; n < 0 the |n|th before.
  TradeDateAnswer advance(CalendarDay day, int n) const;
  // Which way a day that is no trade date goes to one: kForward to the next
  // (as advance(day, 0)), kBackward to the one before. A trade date stays.
  enum class Roll { kForward, kBackward };
  TradeDateAnswer roll(CalendarDay day, Roll direction) const;
  // The trade dates in [from, to]; 0 when from > to.
  TradeCountAnswer count(CalendarDay from, CalendarDay to) const;
  // The trade dates of [from, to], ascending.
  std::vector<CalendarDay> tradeDates(CalendarDay from, CalendarDay to) const;
  // The weekdays of [from, to] that are no trade dates, ascending.
  std::vector<CalendarDay> holidays(CalendarDay from, CalendarDay to) const;
  // The closures that overlap [from, to], ascending (empty without any).
  std::vector<Closure> closures(CalendarDay from, CalendarDay to) const;
  // The closure `day` lies in (its weekends included), null when none does.
  // O(log closures).
  const Closure* closureOn(CalendarDay day) const;

  // None for a calendar without that span (an empty calendar has neither).
  std::optional<Span> officialSpan() const;
  std::optional<Span> provisionalSpan() const;
  // officialSpan().first .. max(officialSpan().last, provisionalSpan().last).
  std::optional<Span> knownSpan() const;
  // Where the dates came from, e.g. the file(s) it was loaded from.
  const std::string& source() const;
  // What a loaded file declared of itself (tttradedate/calendar_file.h): its
  // span comment and its count of dates, each checked when given. A file
  // without the span comment speaks for its first to its last date; one
  // without the count could be cut short unseen. Both false for a calendar
  // that was built, not loaded, and for a file not loaded.
  struct Declaration {
    bool span = false;
    bool dates = false;
  };
  Declaration officialDeclaration() const;
  Declaration provisionalDeclaration() const;
  // {year, trade dates that year} for each year of the known span.
  std::vector<std::pair<int, int>> yearCounts() const;

  TradeCalendar(const TradeCalendar&) = delete;
  TradeCalendar& operator=(const TradeCalendar&) = delete;

 private:
  friend struct TradeCalendarIndex;  // makes the index of checked days
  friend struct TradeCalendarDays;   // the calculator's steps, without standings

  TradeCalendar() = default;

  // Days are counted from 1970-01-01 (day 0). Inside the known span the trade
  // days are bits of `tradeBits_` (bit i: known first day + i) with the number
  // of trade days before each 64-bit word in `rankBefore_`, so membership,
  // counts and the nth trade date are index arithmetic.
  std::int32_t knownFirstDay_ = 0;
  std::int32_t knownLastDay_ = -1;        // before knownFirstDay_: no span (an empty calendar)
  std::int32_t provisionalFirstDay_ = 0;  // after knownLastDay_ when there is no provisional span
  std::optional<Span> official_;
  std::optional<Span> provisional_;
  std::vector<std::int32_t> tradeDays_;  // ascending
  std::vector<std::uint64_t> tradeBits_;
  std::vector<std::int32_t> rankBefore_;
  std::vector<Closure> closures_;  // ascending, without overlaps
  std::string source_;
  Declaration officialDeclaration_;
  Declaration provisionalDeclaration_;

  // Days before `day` that are trade days of the known span.
  std::int32_t rankOf(std::int32_t day) const;
  bool isKnownTradeDay(std::int32_t day) const;
  DayStanding standingOfDay(std::int32_t day) const;
  // Answer kNoDay when no such day exists.
  static constexpr std::int32_t kNoDay = std::numeric_limits<std::int32_t>::min();
  std::int32_t nthAfter(std::int32_t day, std::int64_t n) const;
  std::int32_t nthBefore(std::int32_t day, std::int64_t n) const;
  std::int32_t firstOnOrAfter(std::int32_t day) const;
  TradeDateAnswer answer(std::int32_t fromDay, std::int32_t foundDay) const;
};

}  // namespace ttservice

#endif  // TTSERVICE_TRADE_CALENDAR_H_
