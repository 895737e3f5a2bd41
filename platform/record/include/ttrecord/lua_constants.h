#ifndef TTRECORD_LUA_CONSTANTS_H_
#define TTRECORD_LUA_CONSTANTS_H_

struct lua_State;

namespace ttservice {

// One named integer constant of an enumeration registered into Lua.
struct LuaConstant {
  const char* name;
  long long value;
};

// Sets each constant as a global Lua number, in table order, with ordinary
// assignment, leaving the stack as it was.
void setLuaConstants(lua_State* L, const LuaConstant* constants, int count);

// The same for a C array of constants.
template <int N>
void setLuaConstants(lua_State* L, const LuaConstant (&constants)[N]) {
  setLuaConstants(L, constants, N);
}

}  // namespace ttservice

#endif  // TTRECORD_LUA_CONSTANTS_H_
