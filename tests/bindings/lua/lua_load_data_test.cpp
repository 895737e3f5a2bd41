// loadData in a process that has no data yet, as in the standalone
// interpreter: a refused folder changes nothing, a good one is loaded once.
#include <lua.hpp>

#include <string>

#include <gtest/gtest.h>

#include "lua/module/rules_module.h"
#include "ttservice/trader_center.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

// The values the chunk returns, through tostring and joined by tabs.
std::string run(lua_State* L, const std::string& chunk) {
  if (luaL_dostring(L, chunk.c_str()) != 0) return std::string("error: ") + lua_tostring(L, -1);
  std::string answer;
  const int count = lua_gettop(L);
  for (int i = 1; i <= count; ++i) {
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    answer += (i > 1 ? "\t" : "") + std::string(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  lua_settop(L, 0);
  return answer;
}

TEST(LuaLoadData, LoadsAFolderOnceAndChangesNothingWhenItRefusesOne) {
  utils::setFixedTime(1727438400.0);  // 2024-09-27 12:00 UTC
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  preloadRulesModule(L);
  ASSERT_EQ(run(L, "tt = require 'ttservice'"), "");

  const std::string refused = run(L, "return tt.loadData('" TTSERVICE_DATA_DIR "/no-such-folder')");
  EXPECT_EQ(refused.substr(0, 4), "nil\t") << refused;
  EXPECT_NE(refused.find("no-such-folder"), std::string::npos) << refused;
  EXPECT_FALSE(TraderCenter::instance()->getDataCenter());
  EXPECT_EQ(run(L, "return tt.getStockTradeUnit('SH', '600000'), tt.getCapOccupationDaysBycode('SH', '204001', '20240927')"),
            "100\t0");

  EXPECT_EQ(run(L, "return tt.loadData('" TTSERVICE_DATA_DIR "')"), "true");
  EXPECT_TRUE(TraderCenter::instance()->getDataCenter());
  EXPECT_EQ(run(L, "return tt.getCapOccupationDaysBycode('SH', '204001', '20240927')"), "8");
  const std::string again = run(L, "return tt.loadData('" TTSERVICE_DATA_DIR "')");
  EXPECT_EQ(again.substr(0, 4), "nil\t") << again;
  lua_close(L);
  TraderCenter::instance()->setDataCenter(nullptr);
  utils::setFixedTime(std::nullopt);
}

}  // namespace
}  // namespace ttservice
