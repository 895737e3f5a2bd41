#include "ttservice/lua_state.h"

#include <lua.hpp>
#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

#include "lua/lua_bindings.h"
#include "ttluawrapper/lua_wrapper.h"
#include "ttrecord/lua_constants.h"
#include "ttrecord/record_enums.h"
#include "ttstructs/struct_registration.h"

namespace ttservice {
namespace {

const LuaConstant kLogLevels[] = {
    {"LLV_DEBUG", 1}, {"LLV_INFO", 2}, {"LLV_WARN", 3}, {"LLV_ERROR", 4}, {"LLV_FATAL", 5},
};

// Steps 2 to 13 of the set-up. The sibling initialisers' results are not
// examined: one that fails leaves what it registered and the rest still run.
void prepareState(lua_State* L) {
  luaL_openlibs(L);
  luabind::open(L);
  luawrapper::init_Bson(L);
  luawrapper::init_Math(L);
  luawrapper::initBase(L);
  init_BaseTypes(L);
  init_Enums(L);
  init_ExtraEnums(L);
  init_ItsmEnums(L);
  init_Structs(L);
  init_ErrorTypes(L);
  setLuaConstants(L, kLogLevels);
}

}  // namespace

lua_State* initBaseLua() {
  lua_State* L = luaL_newstate();
  if (L == nullptr) return nullptr;
  try {
    prepareState(L);
  } catch (...) {
    // The caller never sees the half-built state, so it is ours to close.
    lua_close(L);
    throw;
  }
  return L;
}

}  // namespace ttservice
