// The trade calendar over columns of days: numpy's datetime64[D] day numbers
// in and out, asked in the calendar's own day numbers (no YYYYMMDD between).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "columns.h"
#include "day_table.h"
#include "row_calls.h"
#include "standing_verdict.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trade_calendar_pin.h"

namespace ttservice {
namespace python_module {
namespace {

constexpr std::int64_t kNaT = std::numeric_limits<std::int64_t>::min();

// A numpy day number as a day of the calendar's range; none outside it (NaT included).
std::optional<CalendarDay> calendarDay(std::int64_t dayNumber) { return CalendarDay::fromDayNumber(dayNumber); }

// The calendar in use, taken at the first row (answerRows loads the data
// first) and held, without a lock or a shared count, for the rest of the call.
class CallCalendar {
 public:
  const TradeCalendar& get() {
    if (!pin_) pin_.emplace(CSingletonT<SCalcOverdue>::instance()->readTradeCalendar());
    return **pin_;
  }

 private:
  std::optional<TradeCalendarPin> pin_;
};

// The calendar's days tabled for a call of `rows` rows (see DayTable).
void tableDays(DayTable& table, const TradeCalendar& calendar, std::size_t rows) {
  const std::optional<TradeCalendar::Span> known = calendar.knownSpan();
  if (!known) return;
  table.build(known->first.dayNumber(), known->last.dayNumber(), rows,
              [&](std::int64_t day) { return calendar.isTradeDate(*calendarDay(day)); });
}

py::tuple isTradeDate(const py::array& days, std::size_t rows) {
  const DayColumn day(days, "date", rows);
  auto out = newColumn<bool>(rows);
  bool* answers = out.mutable_data();
  StandingVerdict verdict;
  CallCalendar calendar;
  const auto askCalendar = [&](std::size_t row, std::int64_t d) {
    answers[row] = false;
    if (d == kNaT) return verdict.miss(row);
    const std::optional<CalendarDay> asked = calendarDay(d);
    if (!asked) return verdict.refuse(row);
    const TradeFlagAnswer answer = calendar.get().isTradeDate(*asked);
    answers[row] = answer.value;
    verdict.note(answer.standing, row);
  };
  answerRows(1, [&](std::size_t) {
    DayTable table;
    if (!day.broadcast()) tableDays(table, calendar.get(), rows);
    if (table.empty()) {
      for (std::size_t row = 0; row < rows; ++row) askCalendar(row, day.at(row));
      return;
    }
    // A row of the span costs a table read: the loop stays free of calls.
    const std::int64_t* in = day.data();
    const std::uint8_t* entries = table.entries();
    const std::int64_t first = table.first();
    const std::uint64_t size = table.size();
    for (std::size_t row = 0; row < rows; ++row) {
      const std::uint64_t offset = static_cast<std::uint64_t>(in[row] - first);
      if (offset >= size) {
        askCalendar(row, in[row]);
        continue;
      }
      const std::uint8_t entry = entries[offset];
      answers[row] = DayTable::isTradeEntry(entry);
      if (entry > 1) verdict.note(DayTable::standingOfEntry(entry), row);
    }
  });
  return verdict.with(out);
}

// The rolls take no n.
enum class Step { kNext, kPrevious, kAdvance, kRollForward, kRollBackward };

TradeDateAnswer step(const TradeCalendar& calendar, Step kind, CalendarDay day, int n) {
  switch (kind) {
    case Step::kNext: return calendar.nextTradeDate(day, n);
    case Step::kPrevious: return calendar.previousTradeDate(day, n);
    case Step::kAdvance: return calendar.advance(day, n);
    case Step::kRollForward: return calendar.roll(day, TradeCalendar::Roll::kForward);
    case Step::kRollBackward: return calendar.roll(day, TradeCalendar::Roll::kBackward);
  }
  return {std::nullopt, DayStanding::kOutside};
}

// Trade dates n away; a date with none in reach answers NaT, outside.
// A NaT row (a missing date) is left unanswered, noted as missing: the
// Python side answers it with a missing value.
py::tuple shift(int kind, const py::array& days, const py::array& ns, std::size_t rows) {
  const DayColumn day(days, "date", rows);
  const IntColumn n(ns, "n", rows);
  auto out = newColumn<std::int64_t>(rows);
  std::int64_t* answers = out.mutable_data();
  StandingVerdict verdict;
  const Step stepKind = static_cast<Step>(kind);
  CallCalendar calendar;
  answerRows(rows, [&](std::size_t row) {
    answers[row] = kNaT;
    if (day.at(row) == kNaT) return verdict.miss(row);
    const std::optional<CalendarDay> asked = calendarDay(day.at(row));
    if (!asked) return verdict.refuse(row);
    const TradeDateAnswer answer = step(calendar.get(), stepKind, *asked, n.at(row));
    answers[row] = answer.day ? answer.day->dayNumber() : kNaT;
    verdict.note(answer.standing, row);
  });
  return verdict.with(out);
}

py::tuple countTradeDates(const py::array& firsts, const py::array& lasts, std::size_t rows) {
  const DayColumn first(firsts, "start", rows), last(lasts, "end", rows);
  auto out = newColumn<std::int32_t>(rows);
  std::int32_t* answers = out.mutable_data();
  StandingVerdict verdict;
  CallCalendar calendar;
  const auto askCalendar = [&](std::size_t row, std::int64_t fromDay, std::int64_t toDay) {
    answers[row] = 0;
    if (fromDay == kNaT || toDay == kNaT) return verdict.miss(row);
    const std::optional<CalendarDay> from = calendarDay(fromDay), to = calendarDay(toDay);
    if (!from || !to) return verdict.refuse(row);
    const TradeCountAnswer answer = calendar.get().count(*from, *to);
    answers[row] = answer.count;
    verdict.note(answer.standing, row);
  };
  answerRows(1, [&](std::size_t) {
    DayTable table;
    if (!first.broadcast() && !last.broadcast()) tableDays(table, calendar.get(), rows);
    if (table.empty()) {
      for (std::size_t row = 0; row < rows; ++row) askCalendar(row, first.at(row), last.at(row));
      return;
    }
    // Rows of the span cost two table reads: the loop stays free of calls.
    const std::int64_t *from = first.data(), *to = last.data();
    const std::uint8_t* entries = table.entries();
    const std::int64_t start = table.first();
    const std::uint64_t size = table.size();
    for (std::size_t row = 0; row < rows; ++row) {
      const std::uint64_t a = static_cast<std::uint64_t>(from[row] - start);
      const std::uint64_t b = static_cast<std::uint64_t>(to[row] - start);
      if (a >= size || b >= size) {
        askCalendar(row, from[row], to[row]);
        continue;
      }
      answers[row] = a <= b ? table.count(from[row], to[row]) : 0;
      const std::uint8_t weaker = std::max(entries[a], entries[b]) >> 1;
      if (weaker != 0) verdict.note(static_cast<DayStanding>(weaker), row);
    }
  });
  return verdict.with(out);
}

// The verdict of a range is that of its two ends: every day between lies
// between their standings (an empty range rests on no day).
void noteRangeEnds(const TradeCalendar& calendar, CalendarDay from, CalendarDay to, StandingVerdict& verdict) {
  if (from > to) return;
  verdict.note(calendar.standing(from), 0);
  verdict.note(calendar.standing(to), 0);
}

// The dates of [first, last] that `pick` lists, as day numbers.
template <std::vector<CalendarDay> (TradeCalendar::*Pick)(CalendarDay, CalendarDay) const>
py::tuple datesBetween(std::int64_t first, std::int64_t last) {
  std::vector<CalendarDay> dates;
  StandingVerdict verdict;
  answerRows(1, [&](std::size_t) {
    const std::optional<CalendarDay> from = calendarDay(first), to = calendarDay(last);
    if (!from || !to) return verdict.refuse(0);
    const TradeCalendarPin calendar = CSingletonT<SCalcOverdue>::instance()->readTradeCalendar();
    noteRangeEnds(*calendar, *from, *to, verdict);
    dates = ((*calendar).*Pick)(*from, *to);
  });
  auto out = newColumn<std::int64_t>(dates.size());
  std::int64_t* days = out.mutable_data();
  for (std::size_t i = 0; i < dates.size(); ++i) days[i] = dates[i].dayNumber();
  return verdict.with(out);
}

// A text of the closures table as str; bytes that are no UTF-8 become U+FFFD
// rather than fail the call.
py::str closureText(const std::string& text) {
  PyObject* decoded = PyUnicode_DecodeUTF8(text.data(), static_cast<py::ssize_t>(text.size()), "replace");
  if (decoded == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(decoded);
}

// The holidays of [first, last] as holidays() answers them, and beside them
// (reasons, notices, standings): each one's closure's reason and notice
// (empty when none explains it) and the day's standing name.
py::tuple closures(std::int64_t first, std::int64_t last) {
  struct ClosedDay {
    CalendarDay date;
    std::string reason;
    std::string notice;
    const char* standing;
  };
  std::vector<ClosedDay> closed;
  StandingVerdict verdict;
  answerRows(1, [&](std::size_t) {
    const std::optional<CalendarDay> from = calendarDay(first), to = calendarDay(last);
    if (!from || !to) return verdict.refuse(0);
    const TradeCalendarPin calendar = CSingletonT<SCalcOverdue>::instance()->readTradeCalendar();
    noteRangeEnds(*calendar, *from, *to, verdict);
    for (const CalendarDay date : calendar->holidays(*from, *to)) {
      const TradeCalendar::Closure* closure = calendar->closureOn(date);
      closed.push_back({date, closure != nullptr ? closure->reason : std::string(),
                        closure != nullptr ? closure->notice : std::string(),
                        dayStandingName(calendar->standing(date))});
    }
  });
  auto out = newColumn<std::int64_t>(closed.size());
  std::int64_t* days = out.mutable_data();
  py::list reasons, notices, standings;
  for (std::size_t i = 0; i < closed.size(); ++i) {
    days[i] = closed[i].date.dayNumber();
    reasons.append(closureText(closed[i].reason));
    notices.append(closureText(closed[i].notice));
    standings.append(closed[i].standing);
  }
  return py::make_tuple(verdict.with(out), py::make_tuple(reasons, notices, standings));
}

// {"official": (first, last), "provisional": (first, last) or None} as YYYYMMDD.
py::dict calendarSpans() {
  std::optional<TradeCalendar::Span> official, provisional;
  answerRows(1, [&](std::size_t) {
    const TradeCalendarPin calendar = CSingletonT<SCalcOverdue>::instance()->readTradeCalendar();
    official = calendar->officialSpan();
    provisional = calendar->provisionalSpan();
  });
  py::dict spans;
  const auto pair = [](const std::optional<TradeCalendar::Span>& span) -> py::object {
    if (!span) return py::none();
    return py::make_tuple(span->first.ymd(), span->last.ymd());
  };
  spans["official"] = pair(official);
  spans["provisional"] = pair(provisional);
  return spans;
}

}  // namespace

void defineCalendarFunctions(py::module_& m) {
  using namespace pybind11::literals;
  m.def("is_trade_date", isTradeDate, "days"_a, "rows"_a);
  m.attr("STEP_NEXT") = static_cast<int>(Step::kNext);
  m.attr("STEP_PREVIOUS") = static_cast<int>(Step::kPrevious);
  m.attr("STEP_ADVANCE") = static_cast<int>(Step::kAdvance);
  m.attr("STEP_ROLL_NEXT") = static_cast<int>(Step::kRollForward);
  m.attr("STEP_ROLL_PREVIOUS") = static_cast<int>(Step::kRollBackward);
  m.def("shift", shift, "kind"_a, "days"_a, "ns"_a, "rows"_a);
  m.def("count_trade_dates", countTradeDates, "firsts"_a, "lasts"_a, "rows"_a);
  m.def("trade_dates", datesBetween<&TradeCalendar::tradeDates>, "first"_a, "last"_a);
  m.def("holidays", datesBetween<&TradeCalendar::holidays>, "first"_a, "last"_a);
  m.def("closures", closures, "first"_a, "last"_a);
  m.def("calendar_spans", calendarSpans);
}

}  // namespace python_module
}  // namespace ttservice
