// The first question of a process without data loads the installed data,
// says so in dataFiles, and a later loadData is refused naming them.
#include <lua.hpp>

#include <string>

#include <gtest/gtest.h>

#include "bindings/lua/module/rules_module.h"
#include "ttdatacenter/data_folder.h"
#include "ttservice/trader_center.h"

namespace ttservice {
namespace {

std::string run(lua_State* L, const std::string& chunk) {
  if (luaL_dostring(L, chunk.c_str()) != 0) return std::string("error: ") + lua_tostring(L, -1);
  std::string answer;
  for (int i = 1; i <= lua_gettop(L); ++i) {
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    answer += (i > 1 ? "\t" : "") + std::string(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  lua_settop(L, 0);
  return answer;
}

TEST(LuaBundledData, TheFirstQuestionAnswersFromTheInstalledData) {
  EXPECT_EQ(installedDataFolder(), TTSERVICE_DATA_DIR) << "uninstalled: the source tree's data";
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  preloadRulesModule(L);
  ASSERT_EQ(run(L, "tt = require 'ttservice'"), "");
  // With nothing loaded these would be 100 and false.
  EXPECT_EQ(run(L, "return tt.getTradeMinUnit('SH', '688981', tt.OPT_BUY), tt.isTypedStock(1002, 'SH', '600000')"),
            "200\ttrue");
  EXPECT_EQ(run(L, "local f = tt.dataFiles() return f.registry, f.bundled"),
            TTSERVICE_DATA_DIR "/stocktypes.csv\ttrue");
  const std::string refused = run(L, "return tt.loadData('" TTSERVICE_DATA_DIR "')");
  EXPECT_NE(refused.find("the installed data, loaded on first use"), std::string::npos) << refused;
  lua_close(L);
}

}  // namespace
}  // namespace ttservice
