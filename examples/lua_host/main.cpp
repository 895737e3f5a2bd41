// A host of scripts built against the installed package: a state from
// initBaseLua is Lua 5.1's, so code written for 5.1's C interface
// (luaL_register, LUA_GLOBALSINDEX) and scripts that use setfenv work in it.
#include <cstdio>

#include <lua.hpp>

#include "ttservice/lua_state.h"

namespace {

int hostName(lua_State* L) {
  lua_pushliteral(L, "lua host example");
  return 1;
}

const luaL_Reg kHostFunctions[] = {{"name", hostName}, {nullptr, nullptr}};

}  // namespace

int main() {
  lua_State* L = ttservice::initBaseLua();
  if (L == nullptr) return 1;
  luaL_register(L, "host", kHostFunctions);
  lua_pop(L, 1);
  lua_getfield(L, LUA_GLOBALSINDEX, "_VERSION");
  std::printf("%s\n", lua_tostring(L, -1));
  lua_pop(L, 1);
  const char* script =
      "local f = loadstring('return host.name() .. \", LLV_WARN = \" .. LLV_WARN')\n"
      "setfenv(f, setmetatable({}, {__index = _G}))\n"
      "print(f())";
  const int status = luaL_dostring(L, script);
  if (status != 0) std::fprintf(stderr, "%s\n", lua_tostring(L, -1));
  lua_close(L);
  return status == 0 ? 0 : 1;
}
