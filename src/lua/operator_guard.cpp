// Arithmetic and concatenation with a bound object on the right only.
#include <lua.hpp>
#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/object_rep.hpp>

#include "lua/lua_bindings.h"

namespace ttservice {
namespace {

// The binary operators Lua may call with any value on the left.
const char* const kBinaryOperators[] = {"__add", "__sub", "__mul", "__div", "__mod", "__pow", "__concat"};

// Stands in front of luabind's operator dispatcher (upvalue 2) for the
// operator named by upvalue 1. The dispatcher takes its first argument for a
// bound object when no operand's class defines the operator; for `1 * p` it
// is a number, and the dispatcher reads through a null object. Such a call
// is refused here as the dispatcher refuses `p * 1`.
int guardedOperator(lua_State* L) {
  const int count = lua_gettop(L);
  if (luabind::detail::get_instance(L, 1) == nullptr) {
    if (count < 2 || luabind::detail::get_instance(L, 2) == nullptr) {
      return luaL_error(L, "no %s operator for a %s value", lua_tostring(L, lua_upvalueindex(1)), luaL_typename(L, 1));
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_gettable(L, 2);  // does the right operand's class define it?
    const bool defined = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!defined) {
      return luaL_error(L, "no %s operator for a %s and a bound object", lua_tostring(L, lua_upvalueindex(1)),
                        luaL_typename(L, 1));
    }
  }
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_insert(L, 1);
  lua_call(L, count, LUA_MULTRET);
  return lua_gettop(L);
}

}  // namespace

void guardOperatorDispatch(lua_State* L) {
  const int metatable = luabind::detail::class_registry::get_registry(L)->cpp_instance();
  lua_rawgeti(L, LUA_REGISTRYINDEX, metatable);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  for (const char* name : kBinaryOperators) {
    lua_pushstring(L, name);
    lua_pushstring(L, name);
    lua_pushvalue(L, -1);
    lua_rawget(L, -4);  // luabind's dispatcher
    lua_pushcclosure(L, guardedOperator, 2);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
}

}  // namespace ttservice
