// Stock types, trading units, unit words, operation names and occupation
// days, one answer per row.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "bindings/lua/module/operation_constants.h"
#include "columns.h"
#include "row_calls.h"
#include "standing_verdict.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/i_data_center.h"
#include "ttservice/operation_type.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "ttutils/gbk_text.h"

namespace ttservice {
namespace python_module {
namespace {

// The names of a call's rows: the one given, or the data centre's as the
// tool and the Lua module take a name left out.
class RowNames {
 public:
  // None leaves given_ empty, so each row looks its name up. Otherwise `true` lets an object array
  // hold missing values, and only those rows fall back to the data centre.
  RowNames(const py::object& names, std::size_t rows) {
    if (!names.is_none()) given_.emplace(names.cast<py::array>(), "name", rows, true);
  }
  // Called without the interpreter lock, the data held.
  std::string at(std::size_t row, const std::string& market, const std::string& code) {
    // An empty string counts as given and is used as it stands. Only a missing value in an object
    // array goes on to the lookup, since str and bytes arrays have no way to mark one.
    if (given_ && given_->given(row)) return given_->at(row);
    // Fetched at the first row that needs it and kept for the rest of the call, so a call with
    // every name given never asks TraderCenter. With no data centre the name is empty, not an
    // error.
    if (!dataCenter_) dataCenter_ = TraderCenter::instance()->getDataCenter();
    if (!dataCenter_) return std::string();
    const boost::shared_ptr<InstrumentDetail> detail = dataCenter_->getInstrumentDetail(market, code);
    return detail ? detail->name : std::string();
  }

 private:
  std::optional<TextColumn> given_;
  boost::shared_ptr<IDataCenter> dataCenter_;
};

// A repo counts at least one day from any trade date of the calendar. (An
// answer of 0 outside the calendar is either no repo or a count that would
// need a day beyond 9999-12-31.)
bool isRepo(const SCalcOverdue& calculator, const std::string& market, const std::string& code) {
  // The span's first day is the probe because no other known day lies further from the calendar's
  // upper limit: a 0 there means no repo, not a count that ran out of days. Without a known span
  // the answer is false.
  const std::optional<TradeCalendar::Span> known = calculator.readTradeCalendar()->knownSpan();
  return known && calculator.capOccupationDays(market, code, known->first).count > 0;
}

// Text that does not convert comes back as its original bytes, and the reason is not kept (the
// null argument).
std::string utf8(const std::string& gbk) {
  std::string text;
  return utils::gbkToUtf8(gbk, text, nullptr) ? text : gbk;
}

py::array typedStock(const py::array& types, const py::array& markets, const py::array& codes, const py::object& names,
                     std::size_t rows) {
  // Columns check and read their Python arrays here, before the rows start, so that a wrong type
  // or length raises while the interpreter lock is still held.
  const IntColumn type(types, "type", rows);
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  RowNames name(names, rows);
  auto out = newColumn<bool>(rows);
  // The pointer is taken before the rows run, so that writing an answer touches plain memory and
  // no Python object.
  bool* answers = out.mutable_data();
  answerRows(rows, [&](std::size_t row) {
    answers[row] = isTypedStock(type.at(row), market.at(row), code.at(row), name.at(row, market.at(row), code.at(row)));
  });
  return std::move(out);
}

py::array stockTypes(const py::array& markets, const py::array& codes, const py::object& names, std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  RowNames name(names, rows);
  // One slot for each row from the start: a row fills its own list only, and the Python lists are
  // made by listArray once all rows are done.
  std::vector<std::vector<int>> answers(rows);
  answerRows(rows, [&](std::size_t row) {
    stockTypesOf(market.at(row), code.at(row), name.at(row, market.at(row), code.at(row)), answers[row]);
  });
  return listArray(answers);
}

// The describing function is a template argument, so one body serves both the label and the rule.
// A function passed here must take an int and return a std::string by value.
template <std::string (*Describe)(int)>
py::array typeText(const py::array& types, std::size_t rows) {
  const IntColumn type(types, "type", rows);
  std::vector<std::string> answers(rows);
  answerRows(rows, [&](std::size_t row) { answers[row] = Describe(type.at(row)); });
  return textArray(answers);
}

py::array tradeMinUnit(const py::array& markets, const py::array& codes, const py::array& ops, std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  const IntColumn op(ops, "op", rows);  // named operations only: the caller checks
  auto out = newColumn<std::int32_t>(rows);
  std::int32_t* answers = out.mutable_data();
  answerRows(rows, [&](std::size_t row) {
    answers[row] = getTradeMinUnit(market.at(row), code.at(row), static_cast<EOperationType>(op.at(row)));
  });
  return std::move(out);
}

py::array uiMinUnit(const py::array& markets, const py::array& codes, const py::array& lots, std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  // Read as integers and used as a flag: 0 is false, while 1, 2 or -1 are all true.
  const IntColumn lot(lots, "lot", rows);
  auto out = newColumn<std::int32_t>(rows);
  std::int32_t* answers = out.mutable_data();
  answerRows(rows,
             [&](std::size_t row) { answers[row] = getUiMinUnit(market.at(row), code.at(row), lot.at(row) != 0); });
  return std::move(out);
}

// Rests on the instrument alone, where tradeMinUnit also depends on the operation and uiMinUnit on
// the lot flag.
py::array boardLot(const py::array& markets, const py::array& codes, std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  auto out = newColumn<std::int32_t>(rows);
  std::int32_t* answers = out.mutable_data();
  answerRows(rows, [&](std::size_t row) { answers[row] = getStockTradeUnit(market.at(row), code.at(row)); });
  return std::move(out);
}

py::array unitWord(const py::array& markets, const py::array& codes, std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  std::vector<std::string> answers(rows);
  // Converted to UTF-8 inside the row, so that textArray receives finished strings and only has to
  // build the array.
  answerRows(rows, [&](std::size_t row) { answers[row] = utf8(getStockUnit(market.at(row), code.at(row))); });
  return textArray(answers);
}

py::array operationName(const py::array& ops, std::size_t rows) {
  const IntColumn op(ops, "op", rows);
  std::vector<std::string> answers(rows);
  // The number is passed on without a cast to EOperationType, so operationValueToString itself
  // decides what an unnamed operation reads as.
  answerRows(rows, [&](std::size_t row) { answers[row] = utf8(operationValueToString(op.at(row))); });
  return textArray(answers);
}

// The days, with the verdict of the calendar days they rest on. An
// instrument that is no repo answers 0 whatever the date, resting on none.
py::tuple occupationDays(const py::array& markets, const py::array& codes, const py::array& dates, std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  const IntColumn date(dates, "date", rows);  // real dates, YYYYMMDD: the caller parses them
  auto out = newColumn<std::int32_t>(rows);
  std::int32_t* answers = out.mutable_data();
  StandingVerdict verdict;
  // The verdict is shared by reference, and it names the first row of a kind only if rows are
  // visited in ascending order. The calculator is the lambda's own copy, null until the first row
  // fetches the singleton, hence `mutable`; a call without rows never asks for it.
  answerRows(rows, [&, calculator = static_cast<SCalcOverdue*>(nullptr)](std::size_t row) mutable {
    if (!calculator) calculator = CSingletonT<SCalcOverdue>::instance();
    const std::optional<CalendarDay> day = CalendarDay::fromYmd(date.at(row));
    // A number that is no real date, such as 20240230, still gets a defined answer of 0. The row
    // is recorded and the loop goes on, so one refused date does not stop the others from being
    // answered.
    if (!day) {
      answers[row] = 0;
      return verdict.refuse(row);
    }
    const TradeCountAnswer answer = calculator->capOccupationDays(market.at(row), code.at(row), *day);
    answers[row] = answer.count;
    // A positive count proves a repo, so its standing is noted. A 0 outside the calendar is
    // ambiguous, and only then is isRepo asked: for a date outside, a share stays unnoted, while a
    // repo such as SH 204001 is noted as kOutside. Any other 0 rests on no calendar day and must
    // not weaken the verdict.
    const bool restsOnDays = answer.count > 0 || (answer.standing == DayStanding::kOutside &&
                                                  isRepo(*calculator, market.at(row), code.at(row)));
    if (restsOnDays) verdict.note(answer.standing, row);
  });
  // No row is reported as missing from here, so the last item of the tuple stays -1.
  return verdict.with(out);
}

// Built from the Lua module's own table, so scripts in both languages see the same names and
// numbers. The cast to int matters: pybind11 cannot convert an enum type that was never registered
// with it.
py::list operationConstants() {
  py::list constants;
  for (std::size_t i = 0; i < lua_module::kOperationConstantCount; ++i) {
    constants.append(py::make_tuple(lua_module::kOperationConstants[i].name,
                                    static_cast<int>(lua_module::kOperationConstants[i].value)));
  }
  return constants;
}

}  // namespace

// The `_a` names are part of the Python interface: a caller may pass them as keywords, so renaming
// one breaks such calls. `rows` is the call's row count, against which the columns check their
// lengths.
void defineRuleFunctions(py::module_& m) {
  using namespace pybind11::literals;
  m.def("typed_stock", typedStock, "types"_a, "markets"_a, "codes"_a, "names"_a, "rows"_a);
  m.def("stock_types", stockTypes, "markets"_a, "codes"_a, "names"_a, "rows"_a);
  m.def("stock_type_label", typeText<stockTypeLabel>, "types"_a, "rows"_a);
  m.def("stock_type_rule", typeText<stockTypeRule>, "types"_a, "rows"_a);
  // The lambda returns by value, so Python is never handed a reference into the library's own
  // list.
  m.def("defined_stock_types", [] { return definedStockTypes(); });
  m.def("trade_min_unit", tradeMinUnit, "markets"_a, "codes"_a, "ops"_a, "rows"_a);
  m.def("ui_min_unit", uiMinUnit, "markets"_a, "codes"_a, "lots"_a, "rows"_a);
  m.def("board_lot", boardLot, "markets"_a, "codes"_a, "rows"_a);
  m.def("unit_word", unitWord, "markets"_a, "codes"_a, "rows"_a);
  m.def("operation_name", operationName, "ops"_a, "rows"_a);
  // Returns a tuple of the answers and the verdict, where the other functions with a `rows`
  // argument return the array alone.
  m.def("occupation_days", occupationDays, "markets"_a, "codes"_a, "dates"_a, "rows"_a);
  m.def("operation_constants", operationConstants);
}

}  // namespace python_module
}  // namespace ttservice
