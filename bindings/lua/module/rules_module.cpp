#include "lua/module/rules_module.h"

#include <lua.hpp>

#include "lua/module/operation_constants.h"
#include "lua/module/rule_functions.h"

namespace {

using ttservice::lua_module::ModuleFunction;

// Each function is a closure over its own name, so that its errors name it
// however a script reached it.
void setFunctions(lua_State* L, const ModuleFunction* functions, int count) {
  for (int i = 0; i < count; ++i) {
    lua_pushstring(L, functions[i].name);
    lua_pushcclosure(L, functions[i].function, 1);
    lua_setfield(L, -2, functions[i].name);
  }
}

}  // namespace

extern "C" int luaopen_ttservice(lua_State* L) {
  using namespace ttservice::lua_module;
  lua_createtable(L, 0, kPredicateFunctionCount + kRuleFunctionCount + static_cast<int>(kOperationConstantCount));
  setFunctions(L, kPredicateFunctions, kPredicateFunctionCount);
  setFunctions(L, kRuleFunctions, kRuleFunctionCount);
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
