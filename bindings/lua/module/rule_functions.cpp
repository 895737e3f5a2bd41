// The module's stock types, units, operation names, occupation days, and
// the data loader and text conversion that scripts need beside them.
#include "bindings/lua/module/rule_functions.h"

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "bindings/lua/module/calendar_calls.h"
#include "bindings/lua/module/module_calls.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"
#include "ttservice/i_data_center.h"
#include "ttservice/operation_type.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "ttutils/gbk_text.h"

namespace ttservice {
namespace lua_module {
namespace {

// The display name the registered data centre holds, as the tool takes a
// name that is left out.
std::string detailName(const std::string& market, const std::string& code) {
  boost::shared_ptr<IDataCenter> dataCenter = TraderCenter::instance()->getDataCenter();
  if (!dataCenter) return std::string();
  boost::shared_ptr<InstrumentDetail> detail = dataCenter->getInstrumentDetail(market, code);
  return detail ? detail->name : std::string();
}

int pushInteger(lua_State* L, const Failure& failure, int value) {
  raiseIfFailed(L, failure);
  lua_pushinteger(L, value);
  return 1;
}

int pushText(lua_State* L, const Failure& failure, const std::string* slot) {
  raiseIfFailed(L, failure);
  pushSlotText(L, slot);
  return 1;
}

// isTypedStock(type, market, code [, name]); a name left out is the data
// centre's.
int typedStock(lua_State* L) {
  Arguments args(L);
  const int type = args.integer(1, "type");
  const std::string_view market = args.string(2, "market");
  const std::string_view code = args.string(3, "code");
  std::string_view name;
  const bool named = args.optionalString(4, "name", &name);
  args.raiseIfBad();
  bool value = false;
  Failure failure;
  guard(failure, [&] {
    const std::string marketText(market), codeText(code);
    value = isTypedStock(type, marketText, codeText, named ? std::string(name) : detailName(marketText, codeText));
  });
  raiseIfFailed(L, failure);
  lua_pushboolean(L, value);
  return 1;
}

// getTradeMinUnit(market, code, op)
int tradeMinUnit(lua_State* L) {
  Arguments args(L);
  const std::string_view market = args.string(1, "market");
  const std::string_view code = args.string(2, "code");
  const int op = args.integer(3, "op");
  args.raiseIfBad();
  int value = 0;
  Failure failure;
  guard(failure,
        [&] { value = getTradeMinUnit(std::string(market), std::string(code), static_cast<EOperationType>(op)); });
  return pushInteger(L, failure, value);
}

// getUiMinUnit(market, code [, lotFlag]): the board-lot rules apply unless
// lotFlag is false.
int uiMinUnit(lua_State* L) {
  Arguments args(L);
  const std::string_view market = args.string(1, "market");
  const std::string_view code = args.string(2, "code");
  const bool lotFlag = args.optionalBoolean(3, "lotFlag", true);
  args.raiseIfBad();
  int value = 0;
  Failure failure;
  guard(failure, [&] { value = getUiMinUnit(std::string(market), std::string(code), lotFlag); });
  return pushInteger(L, failure, value);
}

int stockTradeUnit(lua_State* L) {
  Arguments args(L);
  const std::string_view market = args.string(1, "market");
  const std::string_view code = args.string(2, "code");
  args.raiseIfBad();
  int value = 0;
  Failure failure;
  guard(failure, [&] { value = getStockTradeUnit(std::string(market), std::string(code)); });
  return pushInteger(L, failure, value);
}

// getStockUnit(market, code): the unit word in GBK, as the library has it.
int stockUnit(lua_State* L) {
  Arguments args(L);
  const std::string_view market = args.string(1, "market");
  const std::string_view code = args.string(2, "code");
  args.raiseIfBad();
  std::string* slot = pushTextSlot(L);
  Failure failure;
  guard(failure, [&] { *slot = getStockUnit(std::string(market), std::string(code)); });
  return pushText(L, failure, slot);
}

// operationValueToString(op): the operation's name in GBK.
int operationName(lua_State* L) {
  Arguments args(L);
  const int op = args.integer(1, "op");
  args.raiseIfBad();
  std::string* slot = pushTextSlot(L);
  Failure failure;
  guard(failure, [&] { *slot = operationValueToString(op); });
  return pushText(L, failure, slot);
}

// getCapOccupationDaysBycode(market, code, tradeDate): tradeDate as the
// calendar functions take it (a text YYYYMMDD or YYYY-MM-DD, or a number),
// "" for today; anything else raises an error naming it. A count resting on
// provisional days has "provisional" as its second result, as the calendar
// functions' answers do; an official count is alone, and so is one that runs
// past the calendar (over Monday to Friday, as the calculator counts there).
int occupationDays(lua_State* L) {
  Arguments args(L);
  const std::string market(args.string(1, "market"));
  const std::string code(args.string(2, "code"));
  const DateArgument tradeDate = dateArgument(L, args, 3, "tradeDate");
  args.raiseIfBad();
  int value = 0;
  DayStanding standing = DayStanding::kOfficial;
  Failure failure;
  guard(failure, [&] {
    const bool today = !tradeDate.isNumber && tradeDate.text.empty();
    const std::optional<CalendarDay> date = today ? todayDate() : parseDate(tradeDate);
    const auto pinned = calendarInUse();  // one calendar for the count and its standing
    SCalcOverdue* calculator = CSingletonT<SCalcOverdue>::instance();
    // "": the calculator's own today, with its own error for a clock without one.
    value = calculator->getCapOccupationDaysBycode(market, code, today ? std::string() : formatDate(*date));
    standing = date ? calculator->capOccupationDays(market, code, *date).standing : DayStanding::kInvalidDate;
  });
  raiseIfFailed(L, failure);
  lua_pushinteger(L, value);
  if (standing != DayStanding::kProvisional) return 1;
  lua_pushliteral(L, "provisional");
  return 2;
}

// definedStockTypes(): the defined public stock types as an array.
int stockTypes(lua_State* L) {
  const std::vector<int>* types = nullptr;
  Failure failure;
  guard(failure, [&] { types = &definedStockTypes(); });
  raiseIfFailed(L, failure);
  lua_createtable(L, static_cast<int>(types->size()), 0);
  for (std::size_t i = 0; i < types->size(); ++i) {
    lua_pushinteger(L, (*types)[i]);
    lua_rawseti(L, -2, static_cast<int>(i) + 1);
  }
  return 1;
}

// utf8(text): the GBK text in UTF-8, or nil and which byte is not GBK.
int utf8(lua_State* L) {
  Arguments args(L);
  const std::string_view gbk = args.string(1, "text");
  args.raiseIfBad();
  std::string* converted = pushTextSlot(L);
  std::string* error = pushTextSlot(L);
  bool ok = false;
  Failure failure;
  guard(failure, [&] { ok = utils::gbkToUtf8(std::string(gbk), *converted, error); });
  if (!ok) return pushRefusal(L, failure, error);
  lua_pop(L, 1);
  return pushText(L, failure, converted);
}

}  // namespace

const ModuleFunction kRuleFunctions[] = {
    {"isTypedStock", typedStock},
    {"getTradeMinUnit", tradeMinUnit},
    {"getUiMinUnit", uiMinUnit},
    {"getStockTradeUnit", stockTradeUnit},
    {"getStockUnit", stockUnit},
    {"operationValueToString", operationName},
    {"getCapOccupationDaysBycode", occupationDays},
    {"definedStockTypes", stockTypes},
    {"utf8", utf8},
};
const int kRuleFunctionCount = sizeof kRuleFunctions / sizeof kRuleFunctions[0];

}  // namespace lua_module
}  // namespace ttservice
