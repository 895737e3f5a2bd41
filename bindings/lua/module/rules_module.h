#ifndef TTSERVICE_BINDINGS_LUA_MODULE_RULES_MODULE_H_
#define TTSERVICE_BINDINGS_LUA_MODULE_RULES_MODULE_H_

struct lua_State;

// The Lua module "ttservice": the market and instrument rules for scripts.
// The standard entry point of a Lua C module: leaves one table on the stack
// with the rule functions under their C++ names and every EOperationType
// enumerator as a number field. A host registers it in package.preload; the
// installed lib/lua/5.1/ttservice.so serves the standalone interpreter.
extern "C" __attribute__((visibility("default"))) int luaopen_ttservice(lua_State* L);

// Makes `require "ttservice"` open the module in L.
void preloadRulesModule(lua_State* L);

#endif  // TTSERVICE_BINDINGS_LUA_MODULE_RULES_MODULE_H_
