// The module's hours functions give the C++ answers of the shared table of
// cases (tests/data/venue_cases.csv) on the bundled data, read on first use.
#include <lua.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/venue_cases.h"
#include "bindings/lua/module/rules_module.h"

namespace ttservice {
namespace {

// Runs short Lua chunks against the rules module and compares what they return, as text, with
// expected text. Each test gets its own Lua state, with the module held in the global tt; run
// executes a chunk, joins its results with "|" and leaves the stack empty for the next one. One
// test builds its chunks from the rows of the shared table, the other lists chunks with their
// answers, including those that must raise an error.
std::string run(lua_State* L, const std::string& chunk) {
  if (luaL_dostring(L, chunk.c_str()) != 0) {
    // The message is copied before the stack is cleared, because Lua owns the text and may free it
    // once it is popped.
    const std::string error = std::string("error: ") + lua_tostring(L, -1);
    lua_settop(L, 0);
    return error;
  }
  std::string answer;
  // The count is read again on each pass, so the body must pop whatever it pushes; otherwise the
  // loop would take its own leftovers for results.
  for (int i = 1; i <= lua_gettop(L); ++i) {
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    answer += (i > 1 ? "|" : "") + std::string(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  lua_settop(L, 0);
  return answer;
}

std::vector<std::vector<std::string>> caseRows() { return testing_venues::venueCaseRows(TTSERVICE_VENUE_CASES); }

// 2024-03-12 as the module writes trade dates: 20240312.
std::string compact(std::string iso) {
  iso.erase(std::remove(iso.begin(), iso.end(), '-'), iso.end());
  return iso;
}

class LuaHours : public ::testing::Test {
 protected:
  void SetUp() override {
    L_ = luaL_newstate();
    luaL_openlibs(L_);
    preloadRulesModule(L_);
    // An assignment returns nothing, so success is the empty string; a failed require would give
    // "error: ...".
    ASSERT_EQ(run(L_, "tt = require 'ttservice'"), "");
  }
  void TearDown() override { lua_close(L_); }
  lua_State* L_ = nullptr;
};

TEST_F(LuaHours, TradingPhaseAnswersTheSharedTableOfCases) {
  const std::vector<std::vector<std::string>> rows = caseRows();
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2] + ": " + row[8]);
    // Columns 0 to 2 are the arguments, 3 to 7 the expected answer. The field is read as p['end']
    // because end is a Lua keyword.
    const std::string call = "local p = tt.tradingPhase('" + row[0] + "', '" + row[1] + "', '" + row[2] + "') " +
                             "return p.phase, p.start or '', p['end'] or '', p.tradeDate or '', p.standing";
    EXPECT_EQ(run(L_, call), row[3] + "|" + row[4] + "|" + row[5] + "|" + compact(row[6]) + "|" + row[7]);
    // The inner parentheses keep only the first result; a second one would be joined on with "|".
    EXPECT_EQ(run(L_, "return (tt.tradeDateOf('" + row[0] + "', '" + row[1] + "', '" + row[2] + "'))"),
              row[6].empty() ? "nil" : compact(row[6]));
  }
}

TEST_F(LuaHours, OpensClosesSessionsAndTimesAsScriptsWriteThem) {
  struct Case {
    const char* chunk;
    const char* answer;
  };
  const Case cases[] = {
      {"return tt.nextOpen('SHFE', 'cu2502', '2024-02-08 16:00')", "2024-02-19 08:55:00|1708304100|known"},
      {"return (tt.nextClose('SH', '600000', '2024-03-12T01:00:00Z'))", "2024-03-12 11:30:00"},
      // os.time()-style seconds: 2024-03-12 09:30 Beijing.
      {"return tt.tradingPhase('SH', '600000', 1710207000).phase", "continuous auction"},
      {"local s, standing = tt.tradingSessions('SHFE', 'cu2502', '20240318') "
       "return #s, s[2].phase, s[2].start, s[2]['end'], standing",
       "7|night session|2024-03-15 21:00:00|2024-03-16 01:00:00|known"},
      {"local s, standing = tt.tradingSessions('SHFE', 'cu2502', 20240212) return #s, standing", "0|known"},
      {"return tt.tradingPhase('SHFE', 'xx2502', '2024-03-12 10:00').phase, tt.nextOpen('SHFE', 'xx2502')",
       "unknown|nil|nil|unknown"},
      {"return tt.tradingPhase('SH', '600000', '2024-03-12 25:00')",
       "error: tradingPhase: time "
       "'2024-03-12 25:00' is neither YYYY-MM-DD HH:MM[:SS] in Beijing time nor ISO 8601 with an offset"},
      {"return tt.tradingPhase('SH', 600000)",
       "error: tradingPhase: argument #2 (code) must be a "
       "string, got number"},
      {"return tt.tradingPhase('SH', '600000', 0.5)",
       "error: tradingPhase: time 0.500000 is not a "
       "whole number of seconds"},
  };
  // An error is raised at the chunk's line: its message follows the chunk's name.
  const std::string raised = "error: ";
  for (const Case& c : cases) {
    const std::string answer = run(L_, c.chunk);
    if (std::string(c.answer).rfind(raised, 0) != 0) {
      EXPECT_EQ(answer, c.answer) << c.chunk;
      continue;
    }
    EXPECT_EQ(answer.rfind(raised, 0), 0U) << c.chunk;
    // Lua puts [string "..."]:1: before the message, so the expected text, less its "error: ", is
    // looked for right after "]:1: ".
    EXPECT_NE(answer.find(std::string("]:1: ") + (c.answer + raised.size())), std::string::npos) << answer;
  }
}

}  // namespace
}  // namespace ttservice
