// Long-running hosts stay flat: states created and closed, module calls.
#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "bindings/lua/module/rules_module.h"
#include "memory_growth.h"
#include "ttservice/lua_state.h"

namespace ttservice {
namespace {

using testing_stress::growthAfterWarmUp;
using testing_stress::kMegabyte;

// Each state is set up whole, used once and closed: nothing of it stays. A
// state costs most of a millisecond in a debug build, so the suite makes
// 20,000 (a leak of the seven initialiser names a state, as the set-up once
// had, grows it by 4 MB); TTSERVICE_SOAK_STATES=100000 makes the long soak.
TEST(LuaStateSoak, StatesCreatedAndClosedKeepMemoryFlat) {
  const char* const configured = std::getenv("TTSERVICE_SOAK_STATES");
  const long states = configured != nullptr ? std::atol(configured) : 20000 / testing_stress::kSoakDivisor;
  const long growth = growthAfterWarmUp(states / 10, states - states / 10, [](long) {
    lua_State* L = initBaseLua();
    ASSERT_NE(L, nullptr);
    ASSERT_EQ(luaL_dostring(L, "local e = TTError() return LLV_FATAL"), 0);
    lua_close(L);
  });
  std::printf("RSS growth over states %ld..%ld: %ld bytes\n", states / 10, states, growth);
  if (testing_stress::kGrowthIsMeasured) {
    EXPECT_LT(growth, 2 * testing_stress::kMegabyte) << growth << " bytes";
  }
}

// A million calls of the rules module in one state keep memory flat.
TEST(LuaStateSoak, MillionModuleCallsKeepMemoryFlat) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  preloadRulesModule(L);
  ASSERT_EQ(
      luaL_dostring(
          L,
          "tt = require 'ttservice'\n"
          "function ask(n) local u = 0 for i = 1, n do\n"
          "  u = u + tt.getTradeMinUnit('SH', '688981', tt.OPT_BUY)\n"
          "  if tt.isTypedStock(1002, 'SH', '600000') then u = u + 1 end\n"
          "  u = u + #tt.getStockUnit('SZ', '000001') + tt.getCapOccupationDaysBycode('SH', '204001', '2024-09-27')\n"
          "  u = u + #tt.operationValueToString(tt.OPT_SELL)\n"
          "end return u end"),
      0)
      << lua_tostring(L, -1);
  // Five calls an iteration: 200,000 iterations, the first 20,000 to warm up.
  const long growth = growthAfterWarmUp(1, 9, [L](long) {
    lua_getglobal(L, "ask");
    lua_pushinteger(L, 20000 / testing_stress::kSoakDivisor);
    ASSERT_EQ(lua_pcall(L, 1, 1, 0), 0) << lua_tostring(L, -1);
    lua_pop(L, 1);
    lua_gc(L, LUA_GCCOLLECT, 0);
  });
  std::printf("RSS growth over module calls 200,000..1,000,000: %ld bytes\n", growth);
  if (testing_stress::kGrowthIsMeasured) {
    EXPECT_LT(growth, 2 * testing_stress::kMegabyte) << growth << " bytes";
  }
  lua_close(L);
}

}  // namespace
}  // namespace ttservice
