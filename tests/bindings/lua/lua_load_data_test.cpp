// loadData in a process that has no data yet, as in the standalone
// interpreter: a refused folder changes nothing, a good one is loaded once.
#include <lua.hpp>

#include <string>

#include <gtest/gtest.h>

#include "bindings/lua/module/rules_module.h"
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

lua_State* moduleState() {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  preloadRulesModule(L);
  EXPECT_EQ(run(L, "tt = require 'ttservice'"), "");
  return L;
}

// loadData before the first question picks the folder; a refused folder
// changes nothing; once loaded, the data stay.
TEST(LuaLoadData, LoadsAFolderOnceAndChangesNothingWhenItRefusesOne) {
  utils::setFixedTime(1727438400.0);  // 2024-09-27 12:00 UTC
  lua_State* L = moduleState();
  const std::string nothing = run(L, "return tt.dataFiles()");
  EXPECT_EQ(nothing.substr(0, 4), "nil\t") << nothing;
  EXPECT_NE(nothing.find("on the first question"), std::string::npos) << nothing;

  const std::string refused = run(L, "return tt.loadData('" TTSERVICE_DATA_DIR "/no-such-folder')");
  EXPECT_EQ(refused.substr(0, 4), "nil\t") << refused;
  EXPECT_NE(refused.find("no-such-folder"), std::string::npos) << refused;
  EXPECT_FALSE(TraderCenter::instance()->getDataCenter());

  EXPECT_EQ(run(L, "return tt.loadData('" TTSERVICE_DATA_DIR "/')"), "true");
  EXPECT_TRUE(TraderCenter::instance()->getDataCenter());
  EXPECT_EQ(run(L, "return tt.getCapOccupationDaysBycode('SH', '204001', '2024-09-27')"), "8");
  EXPECT_EQ(run(L, "local f = tt.dataFiles() return f.details, f.bundled, f.tradeDate"),
            TTSERVICE_DATA_DIR "/instruments.csv\tfalse\t20240927");
  EXPECT_EQ(run(L, "return tt.dataFiles().provisionalCalendar"), TTSERVICE_DATA_DIR "/calendar_provisional.txt");
  EXPECT_EQ(run(L, "local f = tt.dataFiles() return f.venues, f.sessions"),
            TTSERVICE_DATA_DIR "/venues.csv\t" TTSERVICE_DATA_DIR "/sessions.csv");
  EXPECT_EQ(run(L, "return tt.dataFiles().closures"), TTSERVICE_DATA_DIR "/closures.csv");
  const std::string again = run(L, "return tt.loadData('" TTSERVICE_DATA_DIR "')");
  EXPECT_EQ(again, "nil\tdata are loaded already from " TTSERVICE_DATA_DIR "/instruments.csv, " TTSERVICE_DATA_DIR
                   "/stocktypes.csv and " TTSERVICE_DATA_DIR "/calendar.txt");
  lua_close(L);
  utils::setFixedTime(std::nullopt);
}

}  // namespace
}  // namespace ttservice
