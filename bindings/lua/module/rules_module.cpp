#include "bindings/lua/module/rules_module.h"

#include <lua.hpp>

#include "bindings/lua/module/log_function.h"
#include "bindings/lua/module/module_calls.h"
#include "bindings/lua/module/operation_constants.h"
#include "bindings/lua/module/rule_functions.h"
#include "ttdatacenter/data_folder.h"

namespace {

using namespace ttservice;
using namespace ttservice::lua_module;

// Loads the installed data before the first question of a process that has
// none (the function itself is the closure's second upvalue), so that a
// script answers from real data without set-up.
int withDataOnFirstUse(lua_State* L) {
  Failure failure;
  guard(failure, [] { loadInstalledDataOnFirstUse(); });
  raiseIfFailed(L, failure);
  const lua_CFunction function = reinterpret_cast<lua_CFunction>(lua_touserdata(L, lua_upvalueindex(2)));
  return function(L);
}

// Each function is a closure over its own name, so that its errors name it
// however a script reached it.
void setFunctions(lua_State* L, const ModuleFunction* functions, int count, bool needData) {
  for (int i = 0; i < count; ++i) {
    lua_pushstring(L, functions[i].name);
    if (needData) {
      lua_pushlightuserdata(L, reinterpret_cast<void*>(functions[i].function));
      lua_pushcclosure(L, withDataOnFirstUse, 2);
    } else {
      lua_pushcclosure(L, functions[i].function, 1);
    }
    lua_setfield(L, -2, functions[i].name);
  }
}

}  // namespace

extern "C" int luaopen_ttservice(lua_State* L) {
  using namespace ttservice::lua_module;
  lua_createtable(L, 0,
                  kPredicateFunctionCount + kRuleFunctionCount + kCalendarFunctionCount + kHoursFunctionCount +
                      kDataFunctionCount + 6 + static_cast<int>(kOperationConstantCount));
  setFunctions(L, kPredicateFunctions, kPredicateFunctionCount, true);
  setFunctions(L, kRuleFunctions, kRuleFunctionCount, true);
  setFunctions(L, kCalendarFunctions, kCalendarFunctionCount, true);
  setFunctions(L, kHoursFunctions, kHoursFunctionCount, true);
  setFunctions(L, kDataFunctions, kDataFunctionCount, false);
  lua_pushstring(L, "log");
  lua_pushcclosure(L, scriptLog, 1);
  lua_setfield(L, -2, "log");
  for (const LogLevel& level : kLogLevels) {
    lua_pushinteger(L, level.value);
    lua_setfield(L, -2, level.name);
  }
  for (std::size_t i = 0; i < kOperationConstantCount; ++i) {
    lua_pushinteger(L, kOperationConstants[i].value);
    lua_setfield(L, -2, kOperationConstants[i].name);
  }
  return 1;
}

void preloadRulesModule(lua_State* L) {
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "preload");
  lua_pushcfunction(L, luaopen_ttservice);
  lua_setfield(L, -2, "ttservice");
  lua_pop(L, 2);
}
