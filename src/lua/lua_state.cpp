#include "ttservice/lua_state.h"

#include <new>
#include <stdexcept>
#include <string>

#include <lua.hpp>
#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

#include "lua/lua_bindings.h"
#include "lua/set_up_allocator.h"
#include "ttluawrapper/lua_wrapper.h"
#include "ttrecord/lua_constants.h"
#include "ttrecord/record_enums.h"
#include "ttstructs/struct_registration.h"

namespace ttservice {
namespace {

const LuaConstant kLogLevels[] = {
    {"LLV_DEBUG", 1}, {"LLV_INFO", 2}, {"LLV_WARN", 3}, {"LLV_ERROR", 4}, {"LLV_FATAL", 5},
};

// Lua calls its panic function for an error raised outside any protected
// call, then ends the process. Allocations cannot fail that way during the
// set-up (see SetUpAllocator); any other Lua error there becomes an
// exception instead of the end of the process.
int throwSetUpError(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  if (message != nullptr && std::string(message) == "not enough memory") throw std::bad_alloc();
  throw std::runtime_error(std::string("Lua state set-up failed: ") +
                           (message != nullptr ? message : "error object is not a string"));
}

// Steps 2 to 13 of the set-up, then the guards of bound objects against
// scripts that would crash luabind: the debug library's getmetatable and
// operators with a foreign left operand. The sibling initialisers' results are
// not examined: one that fails leaves what it registered and the rest still run.
// After each step, an allocation that failed during it is reported.
void prepareState(lua_State* L, const SetUpAllocator& allocator) {
  using Step = void (*)(lua_State*);
  const Step steps[] = {
      [](lua_State* S) { luaL_openlibs(S); },
      [](lua_State* S) { luabind::open(S); },
      [](lua_State* S) { luawrapper::init_Bson(S); },
      [](lua_State* S) { luawrapper::init_Math(S); },
      [](lua_State* S) { luawrapper::initBase(S); },
      [](lua_State* S) { init_BaseTypes(S); },
      [](lua_State* S) { init_Enums(S); },
      [](lua_State* S) { init_ExtraEnums(S); },
      [](lua_State* S) { init_ItsmEnums(S); },
      [](lua_State* S) { init_Structs(S); },
      [](lua_State* S) { init_ErrorTypes(S); },
      [](lua_State* S) { setLuaConstants(S, kLogLevels); },
      [](lua_State* S) { protectDebugGetmetatable(S); },
      [](lua_State* S) { guardOperatorDispatch(S); },
  };
  for (const Step step : steps) {
    step(L);
    allocator.throwIfAllocationFailed();
  }
}

// luabind releases its registry references in destructors (luaL_unref),
// where an error cannot become an exception. Lua 5.1 keeps the head of the
// free references at registry key 0; while it is nil, the collector may drop
// that key, and the next release has to insert it again, which takes memory.
// A 0 there means the same to luaL_ref (an empty list) and is never nil, so no
// release ever allocates.
int createFreeReferenceList(lua_State* L) {
  lua_pushinteger(L, 0);
  lua_rawseti(L, LUA_REGISTRYINDEX, 0);
  return 0;
}

void prepareReferenceList(lua_State* L) {
  if (lua_cpcall(L, createFreeReferenceList, nullptr) != 0) {
    lua_pop(L, 1);
    throw std::bad_alloc();
  }
}

// A failed set-up must not close the process's standard files. The io
// library creates each standard file handle before it marks it as one that
// is never closed; a failure in between leaves a handle that closes stdin or
// stdout when the state is closed. Every handle made during the set-up is a
// standard one, so the failed state's handles are all made to keep their file.
int keepFileOpen(lua_State* L) {
  lua_pushnil(L);
  lua_pushliteral(L, "cannot close standard file");
  return 2;
}

int keepStandardFilesOpen(lua_State* L) {
  lua_getglobal(L, "io");
  if (!lua_istable(L, -1)) return 0;
  lua_getfield(L, -1, "close");
  if (!lua_iscfunction(L, -1)) return 0;
  lua_getfenv(L, -1);  // the io library's environment: how its handles close
  if (!lua_istable(L, -1)) return 0;
  lua_pushcfunction(L, keepFileOpen);
  lua_setfield(L, -2, "__close");
  return 0;
}

void closeFailedState(lua_State* L) {
  lua_cpcall(L, keepStandardFilesOpen, nullptr);
  lua_close(L);
}

}  // namespace

lua_State* initBaseLua() {
  lua_State* L = luaL_newstate();
  if (L == nullptr) return nullptr;
  const lua_CFunction ownersPanic = lua_atpanic(L, throwSetUpError);
  try {
    prepareReferenceList(L);
    SetUpAllocator allocator(L);
    prepareState(L, allocator);
  } catch (...) {
    // The caller never sees the half-built state, so it is ours to close.
    closeFailedState(L);
    throw;
  }
  lua_atpanic(L, ownersPanic);
  return L;
}

}  // namespace ttservice
