#ifndef TTSERVICE_BINDINGS_LUA_MODULE_RULE_FUNCTIONS_H_
#define TTSERVICE_BINDINGS_LUA_MODULE_RULE_FUNCTIONS_H_

#include <lua.hpp>

namespace ttservice {
namespace lua_module {

// One function of the module: its Lua name (the contract's C++ name) and the
// Lua function that calls the C++ one.
struct ModuleFunction {
  const char* name;
  lua_CFunction function;
};

// The market families, code tests and group tests, each answering a boolean.
extern const ModuleFunction kPredicateFunctions[];
extern const int kPredicateFunctionCount;

// isTypedStock, the units, the operation names, occupation days,
// definedStockTypes and utf8.
extern const ModuleFunction kRuleFunctions[];
extern const int kRuleFunctionCount;

// The trade calendar: isTradeDate, nextTradeDate, previousTradeDate,
// advanceTradeDate, rollTradeDate, countTradeDates, tradeDates, holidays,
// closures, calendarRange.
extern const ModuleFunction kCalendarFunctions[];
extern const int kCalendarFunctionCount;

// Trading hours: tradingPhase, tradeDateOf, tradingSessions, nextOpen,
// nextClose.
extern const ModuleFunction kHoursFunctions[];
extern const int kHoursFunctionCount;

// loadData and dataFiles: what the answers come from. They are the only
// functions that do not load the installed data on first use.
extern const ModuleFunction kDataFunctions[];
extern const int kDataFunctionCount;

}  // namespace lua_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_LUA_MODULE_RULE_FUNCTIONS_H_
