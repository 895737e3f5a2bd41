// debug.getmetatable that respects a protected metatable.
#include <lua.hpp>

#include "lua/lua_bindings.h"

namespace ttservice {
namespace {

// What the base library's getmetatable answers: the __metatable field when
// the metatable has one, else the metatable. luabind protects the metatables
// of its classes and objects that way, because their metamethods trust their
// arguments: called directly with a foreign value (__gc on a table, __index
// on another userdata) they read memory that is not theirs.
int protectedGetmetatable(lua_State* L) {
  luaL_checkany(L, 1);
  if (!lua_getmetatable(L, 1)) {
    lua_pushnil(L);
    return 1;
  }
  luaL_getmetafield(L, 1, "__metatable");  // pushes nothing when absent
  return 1;
}

}  // namespace

void protectDebugGetmetatable(lua_State* L) {
  lua_getglobal(L, "debug");
  if (lua_istable(L, -1)) {
    lua_pushcfunction(L, protectedGetmetatable);
    lua_setfield(L, -2, "getmetatable");
  }
  lua_pop(L, 1);
}

}  // namespace ttservice
