/*
 * Builds one whole log line for a script in a Lua buffer, the level word first and then the values
 * through tostring, and writes it to standard error in a single call once it is complete.
 */
#include "bindings/lua/module/log_function.h"

#include <cstdio>

namespace ttservice {
namespace lua_module {

const LogLevel kLogLevels[5] = {
    {"LLV_DEBUG", 1}, {"LLV_INFO", 2}, {"LLV_WARN", 3}, {"LLV_ERROR", 4}, {"LLV_FATAL", 5},
};

int scriptLog(lua_State* L) {
  static const char* const kLevelNames[] = {"DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
  // A level that is no number, even the string "3", becomes 0, which the test below refuses as it
  // does 2.5 or NaN.
  const lua_Number level = lua_type(L, 1) == LUA_TNUMBER ? lua_tonumber(L, 1) : 0;
  if (level != 1 && level != 2 && level != 3 && level != 4 && level != 5) {
    return luaL_error(L, "log: argument #1 (level) must be one of LLV_DEBUG (1) to LLV_FATAL (5), got %s",
                      lua_type(L, 1) == LUA_TNUMBER ? lua_tostring(L, 1) : luaL_typename(L, 1));
  }
  const int count = lua_gettop(L);
  luaL_Buffer line;
  luaL_buffinit(L, &line);
  luaL_addstring(&line, kLevelNames[static_cast<int>(level) - 1]);
  luaL_addstring(&line, ":");
  for (int i = 2; i <= count; ++i) {
    luaL_addchar(&line, i == 2 ? ' ' : '\t');
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    if (lua_type(L, -1) != LUA_TSTRING) return luaL_error(L, "log: 'tostring' must return a string");
    luaL_addvalue(&line);
  }
  luaL_addchar(&line, '\n');
  luaL_pushresult(&line);
  std::size_t size = 0;
  const char* text = lua_tolstring(L, -1, &size);
  // Written by length, so zero bytes inside a value do not cut the line short.
  std::fwrite(text, 1, size, stderr);
  return 0;
}

}  // namespace lua_module
}  // namespace ttservice
