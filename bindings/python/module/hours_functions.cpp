// Trading hours over columns of moments (numpy datetime64 values in their
// own unit, NaT for none): the phase, whether it is trading time, the trade
// date, the next open and close; and the sessions of a range of trade dates.
//
// A call reads the venues once and looks a listing up once for each run of
// rows of one instrument. A long column of one instrument tables its answers
// day by day as its moments reach them (PhaseSegments), so that a row costs
// a look into its day's few segments; other rows first try the answer of the
// row before, since consecutive moments mostly fall in one phase, and ask
// the venues only outside it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "columns.h"
#include "hours_rows.h"
#include "phase_segments.h"
#include "row_calls.h"
#include "ttservice/trading_phase.h"
#include "ttservice/venues.h"

namespace ttservice {
namespace python_module {
namespace {

// What a call of moments answers, one column of it.
enum class Ask { kPhase, kTrading, kTradeDate, kNextOpen, kNextClose };

// A column of one instrument is tabled when it has this many rows for each day it spans.
constexpr std::size_t kRowsPerTabledDay = 16;

// Rows are answered in blocks: answerRows looks whether the interpreter is
// exiting once a block, and the loop over a block's rows stays tight.
constexpr std::size_t kBlockRows = 4096;

// A phase answer as each column holds it, and whether the row's answer is missing.
template <class T>
struct Mapped {
  T value;
  bool hole;
};
struct PhaseCode {
  static constexpr std::uint8_t kMissing = 0xFF;
  static Mapped<std::uint8_t> of(const PhaseAnswer& a) { return {static_cast<std::uint8_t>(a.phase), false}; }
};
struct TradingFlag {
  static constexpr bool kMissing = false;
  static Mapped<bool> of(const PhaseAnswer& a) { return {isTradingPhase(a.phase), a.phase == TradingPhase::kUnknown}; }
};
struct TradeDate {
  static constexpr std::int64_t kMissing = kNaT;
  static Mapped<std::int64_t> of(const PhaseAnswer& a) {
    return {a.tradeDate ? a.tradeDate->dayNumber() : kNaT, false};
  }
};

// The columns of a call of moments.
struct RowColumns {
  const TextColumn& market;
  const TextColumn& code;
  const MomentColumn& moment;
  bool oneInstrument;
};

// What a call answers beside its column of answers: (holes, reported standings).
py::tuple besides(const Holes& holes, const HoursVerdict& verdict) {
  return py::make_tuple(holes.mask(), verdict.reported());
}

template <class Map, class Out>
py::tuple answerPhases(const RowColumns& in, std::size_t rows, Out* answers) {
  HoursVerdict verdict;
  Holes holes(rows);
  CallVenues venues;
  RowListings listings(in.market, in.code, in.oneInstrument);
  PhaseMemo memo;
  std::optional<PhaseSegments<Map>> segments;
  const auto rare = [&](std::size_t row, std::size_t segment) {
    if (segment == PhaseSegments<Map>::kNoSegment) {
      answers[row] = Map::kMissing;
      return holes.mark(row);
    }
    if (segments->hole(segment)) holes.mark(row);
    verdict.note(segments->standing(segment), row);
  };
  const auto answerRow = [&](std::size_t row) {
    if (listings.next(venues.get(), row)) memo.forget();
    const std::int64_t moment = in.moment.at(row);
    if (moment == kNaT) {
      answers[row] = Map::kMissing;
      return holes.mark(row);
    }
    bool asked = false;
    const PhaseAnswer& answer = memo.at(venues.get(), listings.listing(), moment, asked);
    const auto mapped = Map::of(answer);
    answers[row] = mapped.value;
    if (mapped.hole) holes.mark(row);
    if (asked) verdict.note(answer.standing, row);
  };
  answerRows((rows + kBlockRows - 1) / kBlockRows, [&](std::size_t block) {
    const std::size_t begin = block * kBlockRows, end = std::min(rows, begin + kBlockRows);
    if (block == 0 && in.oneInstrument && rows >= kRowsPerTabledDay) {
      listings.next(venues.get(), 0);
      segments.emplace(venues.get(), listings.listing(), rows / kRowsPerTabledDay);
    }
    std::size_t row = begin;
    if (segments && in.moment.inSeconds()) {
      row = segments->answer(begin, end, in.moment.secondsReader(), answers, rare);
    } else if (segments) {
      row = segments->answer(begin, end, in.moment.reader(), answers, rare);
    }
    if (row < end) segments.reset();  // a day it cannot table: the rest row by row
    for (; row < end; ++row) answerRow(row);
  });
  return besides(holes, verdict);
}

template <MomentAnswer (Venues::*Next)(const Listing&, std::int64_t) const>
py::tuple answerNext(const RowColumns& in, std::size_t rows, std::int64_t* answers) {
  HoursVerdict verdict;
  Holes holes(rows);
  CallVenues venues;
  RowListings listings(in.market, in.code, in.oneInstrument);
  NextMemo memo;
  answerRows(rows, [&](std::size_t row) {
    if (listings.next(venues.get(), row)) memo.forget();
    const std::int64_t moment = in.moment.at(row);
    answers[row] = kNaT;
    if (moment == kNaT) return holes.mark(row);
    bool asked = false;
    const MomentAnswer& answer = memo.at<Next>(venues.get(), listings.listing(), moment, asked);
    if (answer.moment != kNoMoment) answers[row] = answer.moment;
    if (asked) verdict.note(answer.standing, row);
  });
  return besides(holes, verdict);
}

// The phase names of codes, as an object array sharing `names`' str objects (None where missing).
py::array phaseNames(const std::vector<std::uint8_t>& codes, const py::list& names) {
  py::array out(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(codes.size())});
  auto** slots = static_cast<PyObject**>(out.mutable_data());
  std::vector<PyObject*> named;
  for (const py::handle name : names) named.push_back(name.ptr());
  for (std::size_t row = 0; row < codes.size(); ++row) {
    PyObject* name = codes[row] < named.size() ? named[codes[row]] : Py_None;
    Py_INCREF(name);
    Py_XDECREF(slots[row]);
    slots[row] = name;
  }
  return out;
}

// One column of answers for the rows of (market, code, moment), the
// missing markets and codes left out by the caller: (answers, holes,
// reported standings), holes None or the rows without an answer, reported
// the first row of each standing HoursVerdict reports.
py::tuple hours(int ask, const py::array& markets, const py::array& codes, const py::array& moments,
                std::int64_t perSecond, std::int64_t secondsEach, std::int64_t offset, const py::list& names,
                std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  const MomentColumn moment(moments, rows, perSecond, secondsEach, offset);
  const RowColumns in{market, code, moment, markets.size() == 1 && codes.size() == 1};
  const auto with = [](const py::object& answers, const py::tuple& rest) {
    return py::make_tuple(answers, rest[0], rest[1]);
  };
  switch (static_cast<Ask>(ask)) {
    case Ask::kPhase: {
      std::vector<std::uint8_t> phases(rows);
      const py::tuple rest = answerPhases<PhaseCode>(in, rows, phases.data());
      return with(phaseNames(phases, names), rest);
    }
    case Ask::kTrading: {
      auto out = newColumn<bool>(rows);
      return with(out, answerPhases<TradingFlag>(in, rows, out.mutable_data()));
    }
    case Ask::kTradeDate: {
      auto out = newColumn<std::int64_t>(rows);
      return with(out, answerPhases<TradeDate>(in, rows, out.mutable_data()));
    }
    case Ask::kNextOpen: {
      auto out = newColumn<std::int64_t>(rows);
      return with(out, answerNext<&Venues::nextOpen>(in, rows, out.mutable_data()));
    }
    case Ask::kNextClose: {
      auto out = newColumn<std::int64_t>(rows);
      return with(out, answerNext<&Venues::nextClose>(in, rows, out.mutable_data()));
    }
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
  return py::make_tuple(py::make_tuple(column(days), column(phases), column(starts), column(ends)), verdict.reported());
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
  m.def("hours", hours, "ask"_a, "markets"_a, "codes"_a, "moments"_a, "per_second"_a, "seconds_each"_a, "offset"_a,
        "names"_a, "rows"_a);
  m.def("sessions", sessions, "market"_a, "code"_a, "first"_a, "last"_a);
  m.def("phase_table", phaseTable);
  m.def("moment_of_text", momentOfText, "text"_a);
  m.def("current_moment", [] { return currentMoment(); });
}

}  // namespace python_module
}  // namespace ttservice
