#ifndef TTSERVICE_TESTS_SRC_LUA_LUA_TEST_STATE_H_
#define TTSERVICE_TESTS_SRC_LUA_LUA_TEST_STATE_H_

#include <lua.hpp>

#include <string>

#include <gtest/gtest.h>

#include "ttservice/lua_state.h"

namespace ttservice {
namespace testing {

// Runs a chunk in L; "" when it ran, otherwise the Lua error message.
inline std::string runChunk(lua_State* L, const std::string& chunk) {
  const int top = lua_gettop(L);
  std::string error;
  if (luaL_loadstring(L, chunk.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
    const char* message = lua_tostring(L, -1);
    error = message == nullptr ? "(error without a message)" : message;
  }
  lua_settop(L, top);
  return error;
}

// A fresh state from initBaseLua for each test, closed after it.
class LuaStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    L = initBaseLua();
    ASSERT_NE(L, nullptr);
  }
  void TearDown() override {
    if (L != nullptr) lua_close(L);
  }

  std::string run(const std::string& chunk) { return runChunk(L, chunk); }

  lua_State* L = nullptr;
};

// One Lua chunk that must run, or must fail with a message containing `error`.
struct LuaCase {
  const char* name;
  const char* chunk;
  const char* error;  // nullptr: the chunk must run without error
};

inline void PrintTo(const LuaCase& c, std::ostream* os) { *os << c.name; }

// A table of LuaCase rows, each run in a fresh state.
class LuaCaseTest : public LuaStateTest, public ::testing::WithParamInterface<LuaCase> {
 protected:
  void runCase() {
    const LuaCase& c = GetParam();
    const std::string error = run(c.chunk);
    if (c.error == nullptr) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << "error was: " << error;
    }
  }
};

}  // namespace testing
}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SRC_LUA_LUA_TEST_STATE_H_
