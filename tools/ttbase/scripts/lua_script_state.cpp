#include "scripts/lua_script_state.h"

#include <optional>

#include <lua.hpp>

#include "bindings/lua/host/text_chunks.h"
#include "bindings/lua/module/log_function.h"
#include "bindings/lua/module/rules_module.h"
#include "ttutils/clock.h"

namespace ttbase_tool {
namespace {

const char kTracebackKey[] = "ttbase.traceback";

// Keeps the debug library's traceback in the registry, out of scripts' reach.
void keepTraceback(lua_State* L) {
  lua_getglobal(L, "debug");
  lua_getfield(L, -1, "traceback");
  lua_setfield(L, LUA_REGISTRYINDEX, kTracebackKey);
  lua_pop(L, 1);
}

// Message handler of every protected call: the error as text, with a
// traceback of the failing stack appended.
int addTraceback(lua_State* L) {
  const char* message = lua_tostring(L, 1);
  if (message == nullptr) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      message = lua_tostring(L, -1);
    } else {
      message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  // Lua 5.1 has no luaL_traceback: the debug library's traceback does the
  // same. The one kept at start-up serves, whatever a script did to `debug`.
  lua_getfield(L, LUA_REGISTRYINDEX, kTracebackKey);
  if (!lua_isfunction(L, -1)) {
    lua_pushstring(L, message);
    return 1;
  }
  lua_pushstring(L, message);
  lua_pushinteger(L, 2);
  lua_call(L, 2, 1);
  return 1;
}

// os.time() and os.date(format) at the fixed moment; with a time argument
// they are Lua's own.
const char kFixedClock[] =
    "local fixed, time, date = ...\n"
    "os.time = function(...) if select('#', ...) == 0 or (...) == nil then return fixed end return time(...) end\n"
    "os.date = function(format, t, ...) if t == nil then return date(format, fixed) end return date(format, t, ...) "
    "end\n";

void fixClock(lua_State* L, double seconds) {
  if (ttservice::lua_host::loadTextBuffer(L, kFixedClock, sizeof kFixedClock - 1, "=(fixed clock)") != 0) {
    lua_error(L);
  }
  lua_pushnumber(L, static_cast<lua_Number>(static_cast<long long>(seconds)));
  lua_getglobal(L, "os");
  lua_getfield(L, -1, "time");
  lua_getfield(L, -2, "date");
  lua_remove(L, -3);
  lua_call(L, 3, 0);
}

}  // namespace

void prepareScriptState(lua_State* L) {
  keepTraceback(L);
  ttservice::lua_host::installTextOnlyLoaders(L);
  preloadRulesModule(L);
  lua_pushcfunction(L, ttservice::lua_module::scriptLog);  // the module's tt.log
  lua_setglobal(L, "log");
  if (const std::optional<double> now = utils::fixedTime()) fixClock(L, *now);
}

int callWithTraceback(lua_State* L, int nargs, int nresults) {
  const int base = lua_gettop(L) - nargs;
  lua_pushcfunction(L, addTraceback);
  lua_insert(L, base);
  const int status = lua_pcall(L, nargs, nresults, base);
  lua_remove(L, base);
  return status;
}

}  // namespace ttbase_tool
