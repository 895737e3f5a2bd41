/*
 * Keeps text results in strings that Lua's collector destroys, so a raised error that jumps over
 * C++ frames leaks none: a slot is pushed first, filled inside guard(), then swapped for a Lua
 * string.
 */
#include "bindings/lua/module/module_calls.h"

#include <new>

namespace ttservice {
namespace lua_module {
namespace {

const char kTextSlotMetatable[] = "ttservice.text";

int destroyTextSlot(lua_State* L) {
  static_cast<std::string*>(lua_touserdata(L, 1))->~basic_string();
  return 0;
}

}  // namespace

std::string* pushTextSlot(lua_State* L) {
  void* storage = lua_newuserdata(L, sizeof(std::string));
  std::string* slot = new (storage) std::string();  // allocates nothing
  // True only when this Lua state has no such metatable yet; later slots reuse it.
  if (luaL_newmetatable(L, kTextSlotMetatable)) {
    lua_pushcfunction(L, destroyTextSlot);
    lua_setfield(L, -2, "__gc");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
  }
  lua_setmetatable(L, -2);
  return slot;
}

void pushSlotText(lua_State* L, const std::string* slot) {
  // Copies the text before the slot leaves the stack and becomes collectable.
  lua_pushlstring(L, slot->data(), slot->size());
  lua_remove(L, -2);
}

int pushRefusal(lua_State* L, const Failure& failure, const std::string* message) {
  raiseIfFailed(L, failure);
  pushSlotText(L, message);
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

}  // namespace lua_module
}  // namespace ttservice
