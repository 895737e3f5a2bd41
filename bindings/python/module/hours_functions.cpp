// Trading hours over columns of moments (int64 seconds since 1970 UTC, NaT
// for none): the phase, whether it is trading time, the trade date, the next
// open and close; and the sessions of a range of trade dates.
//
// A call reads the venues once and looks a listing up once for each run of
// rows of one instrument. Consecutive moments mostly fall in the phase the
// row before fell in (a day of ticks or bars has a few dozen phases), so a
// row first tries the previous answer's span; only a moment outside it asks
// the venues.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "columns.h"
#include "row_calls.h"
#include "ttservice/trading_phase.h"
#include "ttservice/venues.h"

namespace ttservice {
namespace python_module {
namespace {

constexpr std::int64_t kNaT = std::numeric_limits<std::int64_t>::min();
using MomentColumn = NumberColumn<std::int64_t>;

// What a call of moments answers, one column of it.
enum class Ask { kPhase, kTrading, kTradeDate, kNextOpen, kNextClose };

// is_trading_time's answer for a phase no source gives.
constexpr std::uint8_t kTradingUnknown = 2;

// What the rows' answers rest on: the first row of each standing that the
// Python side reports (provisional, outside, assumed); answers of unknown
// hours say so themselves.
struct HoursVerdict {
  static constexpr int kReported = 3;
  py::ssize_t firstRow[kReported] = {-1, -1, -1};

  void note(HoursStanding standing, std::size_t row) {
    const int reported = static_cast<int>(standing) - static_cast<int>(HoursStanding::kProvisional);
    if (reported < 0 || reported >= kReported || firstRow[reported] >= 0) return;
    firstRow[reported] = static_cast<py::ssize_t>(row);
  }
  // (answers, (first provisional row, first outside row, first assumed row)), -1 for none.
  py::tuple with(const py::object& answers) const {
    return py::make_tuple(answers, py::make_tuple(firstRow[0], firstRow[1], firstRow[2]));
  }
};

// The venues the call reads, pinned at its first row (answerRows loads the
// data first) for all of them.
class CallVenues {
 public:
  const Venues& get() {
    if (!pin_) pin_.emplace(publishedVenues().read());
    return **pin_;
  }

 private:
  std::optional<OwnOrLoaded<Venues>::Pin> pin_;
};

// The listing of each row, looked up again only where the instrument changes.
class RowListings {
 public:
  // `oneInstrument`: both columns hold one value, broadcast to every row.
  RowListings(const TextColumn& market, const TextColumn& code, bool oneInstrument)
      : market_(market), code_(code), broadcast_(oneInstrument) {}

  // Whether `row` starts another instrument than the row before; listing() is then its own.
  bool next(const Venues& venues, std::size_t row) {
    if (looked_ && broadcast_) return false;
    const std::string& market = market_.at(row);
    const std::string& code = code_.at(row);
    if (looked_ && market == lastMarket_ && code == lastCode_) return false;
    lastMarket_ = market;
    lastCode_ = code;
    listing_ = venues.listing(market, code);
    looked_ = true;
    return true;
  }
  const Listing& listing() const { return listing_; }

 private:
  const TextColumn& market_;
  const TextColumn& code_;
  std::string lastMarket_, lastCode_;
  const bool broadcast_;
  Listing listing_;
  bool looked_ = false;
};

// The first second of the Beijing day `moment` lies in.
std::int64_t beijingDayStart(std::int64_t moment) {
  const std::int64_t local = moment + kBeijingOffsetSeconds;
  std::int64_t day = local / kSecondsPerDay;
  if (local % kSecondsPerDay < 0) --day;
  return day * kSecondsPerDay - kBeijingOffsetSeconds;
}

// The phase answer of the row before, kept for the moments of its span
// within one Beijing day: a closed span's trade date and standing follow
// the day the moment lies in, a phase's do not change inside it.
class PhaseMemo {
 public:
  const PhaseAnswer& at(const Venues& venues, const Listing& listing, std::int64_t moment, bool& asked) {
    asked = !(moment >= from_ && moment < to_);
    if (!asked) return answer_;
    answer_ = venues.phase(listing, moment);
    from_ = 1;
    to_ = 0;
    if (answer_.start == kNoMoment || answer_.end == kNoMoment || moment > kLastKept) return answer_;
    const std::int64_t dayStart = beijingDayStart(moment);
    from_ = std::max(answer_.start, dayStart);
    to_ = std::min(answer_.end, dayStart + kSecondsPerDay);
    return answer_;
  }
  void forget() { to_ = 0, from_ = 1; }

 private:
  static constexpr std::int64_t kLastKept = std::numeric_limits<std::int64_t>::max() / 2;
  std::int64_t from_ = 1, to_ = 0;
  PhaseAnswer answer_;
};

// The next open or close of the row before, kept for the moments from that
// row's up to the answer: none of them has another one first.
class NextMemo {
 public:
  template <MomentAnswer (Venues::*Next)(const Listing&, std::int64_t) const>
  const MomentAnswer& at(const Venues& venues, const Listing& listing, std::int64_t moment, bool& asked) {
    asked = !(moment >= from_ && answer_.moment != kNoMoment && moment <= answer_.moment);
    if (!asked) return answer_;
    answer_ = (venues.*Next)(listing, moment);
    from_ = moment;
    return answer_;
  }
  void forget() { from_ = 1, answer_ = MomentAnswer{}; }

 private:
  std::int64_t from_ = 1;
  MomentAnswer answer_;
};

// The columns of a call of moments.
struct RowColumns {
  const TextColumn& market;
  const TextColumn& code;
  const MomentColumn& moment;
  bool oneInstrument;
};

std::int64_t dayOrNaT(const std::optional<CalendarDay>& day) { return day ? day->dayNumber() : kNaT; }
std::int64_t momentOrNaT(std::int64_t moment) { return moment == kNoMoment ? kNaT : moment; }

template <class Out, class Answer>
py::tuple answerPhases(const RowColumns& in, std::size_t rows, Answer answerOf) {
  auto out = newColumn<Out>(rows);
  Out* answers = out.mutable_data();
  HoursVerdict verdict;
  CallVenues venues;
  RowListings listings(in.market, in.code, in.oneInstrument);
  PhaseMemo memo;
  answerRows(rows, [&](std::size_t row) {
    if (listings.next(venues.get(), row)) memo.forget();
    bool asked = false;
    const PhaseAnswer& answer = memo.at(venues.get(), listings.listing(), in.moment.at(row), asked);
    answers[row] = answerOf(answer);
    if (asked) verdict.note(answer.standing, row);
  });
  return verdict.with(out);
}

template <MomentAnswer (Venues::*Next)(const Listing&, std::int64_t) const>
py::tuple answerNext(const RowColumns& in, std::size_t rows) {
  auto out = newColumn<std::int64_t>(rows);
  std::int64_t* answers = out.mutable_data();
  HoursVerdict verdict;
  CallVenues venues;
  RowListings listings(in.market, in.code, in.oneInstrument);
  NextMemo memo;
  answerRows(rows, [&](std::size_t row) {
    if (listings.next(venues.get(), row)) memo.forget();
    bool asked = false;
    const MomentAnswer& answer = memo.at<Next>(venues.get(), listings.listing(), in.moment.at(row), asked);
    answers[row] = momentOrNaT(answer.moment);
    if (asked) verdict.note(answer.standing, row);
  });
  return verdict.with(out);
}

// One column of answers for the rows of (market, code, moment), the
// missing rows left out by the caller; with the verdict (see HoursVerdict).
py::tuple hours(int ask, const py::array& markets, const py::array& codes, const py::array& moments,
                std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  const MomentColumn moment(moments, "when", rows);
  const RowColumns in{market, code, moment, markets.size() == 1 && codes.size() == 1};
  switch (static_cast<Ask>(ask)) {
    case Ask::kPhase:
      return answerPhases<std::uint8_t>(in, rows,
                                        [](const PhaseAnswer& a) { return static_cast<std::uint8_t>(a.phase); });
    case Ask::kTrading:
      return answerPhases<std::uint8_t>(in, rows, [](const PhaseAnswer& a) {
        if (a.phase == TradingPhase::kUnknown) return kTradingUnknown;
        return static_cast<std::uint8_t>(isTradingPhase(a.phase) ? 1 : 0);
      });
    case Ask::kTradeDate:
      return answerPhases<std::int64_t>(in, rows,
                                        [](const PhaseAnswer& a) { return dayOrNaT(a.tradeDate); });
    case Ask::kNextOpen: return answerNext<&Venues::nextOpen>(in, rows);
    case Ask::kNextClose: return answerNext<&Venues::nextClose>(in, rows);
  }
  throw py::value_error("no such question of hours: " + std::to_string(ask));
}

// The phases of the trade dates of [first, last] (day numbers) of one
// instrument: (trade dates, phase codes, starts, ends) as columns, one row
// a phase; a trade date whose hours are unknown has one row, phase
// unknown, NaT bounds. None for a market no venue has. With the verdict.
py::object sessions(const std::string& market, const std::string& code, std::int64_t first, std::int64_t last) {
  std::vector<std::int64_t> days, starts, ends;
  std::vector<std::uint8_t> phases;
  HoursVerdict verdict;
  bool hasVenue = true;
  answerRows(1, [&](std::size_t) {
    const std::optional<CalendarDay> from = CalendarDay::fromDayNumber(first), to = CalendarDay::fromDayNumber(last);
    if (!from || !to) return;
    const auto venues = publishedVenues().read();
    const Listing listing = venues->listing(market, code);
    hasVenue = listing.hasVenue();
    for (const CalendarDay day : venues->tradeDates(market, *from, *to)) {
      const TradeDateSchedule schedule = venues->schedule(listing, day);
      verdict.note(schedule.standing, days.size());
      if (schedule.count == 0) {
        days.push_back(day.dayNumber());
        phases.push_back(static_cast<std::uint8_t>(TradingPhase::kUnknown));
        starts.push_back(kNaT);
        ends.push_back(kNaT);
      }
      for (const PhaseSpan& span : schedule) {
        days.push_back(day.dayNumber());
        phases.push_back(static_cast<std::uint8_t>(span.phase));
        starts.push_back(span.start);
        ends.push_back(span.end);
      }
    }
  });
  if (!hasVenue) return py::none();
  const auto column = [](const auto& values) {
    using T = typename std::decay_t<decltype(values)>::value_type;
    auto out = newColumn<T>(values.size());
    std::copy(values.begin(), values.end(), out.mutable_data());
    return out;
  };
  return verdict.with(py::make_tuple(column(days), column(phases), column(starts), column(ends)));
}

// Phase codes to their names, acceptance and matching: the tables the
// Python side reads answers through.
py::list phaseTable() {
  py::list table;
  for (int code = 0; code <= static_cast<int>(TradingPhase::kNightSession); ++code) {
    const auto phase = static_cast<TradingPhase>(code);
    table.append(py::make_tuple(tradingPhaseName(phase), acceptsOrders(phase), matchesOrders(phase)));
  }
  return table;
}

py::object momentOfText(const std::string& text) {
  const std::optional<std::int64_t> moment = parseMomentText(text);
  if (!moment) return py::none();
  return py::int_(*moment);
}

}  // namespace

void defineHoursFunctions(py::module_& m) {
  using namespace pybind11::literals;
  m.attr("HOURS_PHASE") = static_cast<int>(Ask::kPhase);
  m.attr("HOURS_TRADING") = static_cast<int>(Ask::kTrading);
  m.attr("HOURS_TRADE_DATE") = static_cast<int>(Ask::kTradeDate);
  m.attr("HOURS_NEXT_OPEN") = static_cast<int>(Ask::kNextOpen);
  m.attr("HOURS_NEXT_CLOSE") = static_cast<int>(Ask::kNextClose);
  m.attr("TRADING_UNKNOWN") = static_cast<int>(kTradingUnknown);
  m.def("hours", hours, "ask"_a, "markets"_a, "codes"_a, "moments"_a, "rows"_a);
  m.def("sessions", sessions, "market"_a, "code"_a, "first"_a, "last"_a);
  m.def("phase_table", phaseTable);
  m.def("moment_of_text", momentOfText, "text"_a);
  m.def("current_moment", [] { return currentMoment(); });
}

}  // namespace python_module
}  // namespace ttservice
