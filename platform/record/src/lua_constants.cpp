#include "ttrecord/lua_constants.h"

#include <lua.hpp>

namespace ttservice {

void setLuaConstants(lua_State* L, const LuaConstant* constants, int count) {
  for (int i = 0; i < count; ++i) {
    lua_pushinteger(L, static_cast<lua_Integer>(constants[i].value));
    lua_setglobal(L, constants[i].name);
  }
}

}  // namespace ttservice
