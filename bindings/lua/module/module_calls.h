#ifndef TTSERVICE_BINDINGS_LUA_MODULE_MODULE_CALLS_H_
#define TTSERVICE_BINDINGS_LUA_MODULE_MODULE_CALLS_H_

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include <lua.hpp>

#include "ttutils/loaded_generation.h"

// How the module's functions meet Lua. Lua 5.1 (a C library) raises errors
// with a long jump, which must never pass over a C++ destructor, and a C++
// exception must never unwind through Lua's frames. So each function reads
// its arguments into trivially destructible values, runs the C++ call inside
// guard() (which catches every exception and keeps its message in a plain
// buffer), and only then, with no C++ object alive, pushes results or raises.
namespace ttservice {
namespace lua_module {

// The name of the running module function: the closure's first upvalue.
inline const char* functionName(lua_State* L) {
  const char* name = lua_tostring(L, lua_upvalueindex(1));
  return name != nullptr ? name : "ttservice";
}

// A number without a fraction that fits an int (NaN does not).
inline bool fitsInt(lua_Number value) {
  return value >= -2147483648.0 && value <= 2147483647.0 && value == static_cast<lua_Number>(static_cast<int>(value));
}

// Reads the arguments of one call. A wrong argument is remembered, not
// raised; raiseIfBad() raises it once the reading is done.
class Arguments {
 public:
  explicit Arguments(lua_State* L) : L_(L) {}

  std::string_view string(int index, const char* name) {
    if (lua_type(L_, index) != LUA_TSTRING) return refuse(index, name, "a string"), std::string_view();
    std::size_t size = 0;
    const char* text = lua_tolstring(L_, index, &size);
    return std::string_view(text, size);
  }

  // A string that may be left out (nil or absent): `fallback` then.
  bool optionalString(int index, const char* name, std::string_view* text) {
    if (lua_isnoneornil(L_, index)) return false;
    *text = string(index, name);
    return true;
  }

  // A number without a fraction that fits an int.
  int integer(int index, const char* name) {
    if (lua_type(L_, index) != LUA_TNUMBER) return refuse(index, name, "an integer"), 0;
    const lua_Number value = lua_tonumber(L_, index);
    if (!fitsInt(value)) return refuse(index, name, "an integer"), 0;
    return static_cast<int>(value);
  }

  double number(int index, const char* name) {
    if (lua_type(L_, index) != LUA_TNUMBER) return refuse(index, name, "a number"), 0.0;
    return lua_tonumber(L_, index);
  }

  bool optionalBoolean(int index, const char* name, bool fallback) {
    if (lua_isnoneornil(L_, index)) return fallback;
    if (lua_type(L_, index) != LUA_TBOOLEAN) return refuse(index, name, "a boolean"), fallback;
    return lua_toboolean(L_, index) != 0;
  }

  // Raises the first wrong argument as "function: argument #i (name) must be
  // ..., got TYPE".
  void raiseIfBad() const {
    if (badIndex_ == 0) return;
    luaL_error(L_, "%s: argument #%d (%s) must be %s, got %s", functionName(L_), badIndex_, badName_, badWhat_,
               badType_);
  }

  // Records a wrong argument that the caller found (a value out of range).
  void refuse(int index, const char* name, const char* what) { refuseValue(index, name, what, index); }

  // Records argument `index` as wrong for the value at `valueIndex` (a field
  // of a table argument).
  void refuseValue(int index, const char* name, const char* what, int valueIndex) {
    if (badIndex_ != 0) return;
    badIndex_ = index;
    badName_ = name;
    badWhat_ = what;
    badType_ = luaL_typename(L_, valueIndex);  // a static text
  }

 private:
  lua_State* L_;
  int badIndex_ = 0;
  const char* badName_ = nullptr;
  const char* badWhat_ = nullptr;
  const char* badType_ = nullptr;
};

// The message of a C++ exception, kept where no destructor has to run.
struct Failure {
  char message[512] = {0};
  bool failed = false;
};

// Runs `call`, which must capture by reference only, on one generation of
// the loaded data (every answer of the call from one load); an exception
// becomes `failure`.
template <class Call>
void guard(Failure& failure, Call&& call) {
  try {
    const LoadedGenerationPin data = pinLoadedGeneration();
    call();
  } catch (const std::bad_alloc&) {  // its own text names a type, not the fault
    failure.failed = true;
    std::snprintf(failure.message, sizeof failure.message, "not enough memory");
  } catch (const std::exception& e) {
    failure.failed = true;
    std::snprintf(failure.message, sizeof failure.message, "%s", e.what());
  } catch (...) {
    failure.failed = true;
    std::snprintf(failure.message, sizeof failure.message, "unknown C++ exception");
  }
}

// Raises a failure as "function: message".
inline void raiseIfFailed(lua_State* L, const Failure& failure) {
  if (failure.failed) luaL_error(L, "%s: %s", functionName(L), failure.message);
}

// A std::string that Lua owns (a userdata whose __gc destroys it), left on
// the stack: a text result is built into it inside guard() and pushed after,
// so raising a memory error while pushing skips no destructor.
std::string* pushTextSlot(lua_State* L);

// Pushes the text of the slot at the top and removes the slot.
void pushSlotText(lua_State* L, const std::string* slot);

// nil and the message of the slot at the top: the answer of a function that
// could not do its work (a failure raises first).
int pushRefusal(lua_State* L, const Failure& failure, const std::string* message);

}  // namespace lua_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_LUA_MODULE_MODULE_CALLS_H_
