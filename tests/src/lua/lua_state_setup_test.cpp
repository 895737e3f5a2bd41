// The set-up sequence of initBaseLua, watched through the stand-ins' probe and
// a luaL_newstate that this executable can make fail.
#include <dlfcn.h>

#include <string>
#include <vector>

#include "lua_init_probe.h"
#include "lua_test_state.h"

namespace {
bool g_failStateCreation = false;
}

// Interposes the Lua library's function for this executable: when told to,
// it reports that no state can be created, as Lua does when memory is out.
extern "C" lua_State* luaL_newstate() {
  if (g_failStateCreation) return nullptr;
  using NewState = lua_State* (*)();
  static const auto real = reinterpret_cast<NewState>(dlsym(RTLD_NEXT, "luaL_newstate"));
  return real();
}

namespace ttservice {
namespace testing {
namespace {

namespace probe = lua_init_probe;

class LuaSetUp : public ::testing::Test {
 protected:
  void SetUp() override { probe::resetProbe(); }
  void TearDown() override {
    g_failStateCreation = false;
    probe::resetProbe();
  }
};

TEST_F(LuaSetUp, NoStateMeansNullAndNoInitialiserCalled) {
  g_failStateCreation = true;
  EXPECT_EQ(initBaseLua(), nullptr);
  EXPECT_TRUE(probe::calledInitialisers().empty());
}

TEST_F(LuaSetUp, InitialisersRunInOrder) {
  lua_State* L = initBaseLua();
  ASSERT_NE(L, nullptr);
  const std::vector<std::string> expected = {"init_Bson",       "init_Math",      "initBase",    "init_Enums",
                                             "init_ExtraEnums", "init_ItsmEnums", "init_Structs"};
  EXPECT_EQ(probe::calledInitialisers(), expected);
  lua_close(L);
}

// Each sibling initialiser in turn reports failure: the set-up goes on, and
// only what that initialiser registers is missing.
TEST_F(LuaSetUp, FailingInitialiserDoesNotStopTheSetUp) {
  const struct {
    const char* initialiser;
    const char* missingGlobal;
  } cases[] = {
      {"init_Bson", "BSONObj"},     {"init_Math", "TTMath"},        {"initBase", "IntVec"},
      {"init_Enums", "EDT_INT"},    {"init_ExtraEnums", "DCT_ADD"}, {"init_ItsmEnums", "ITSM_FIELD_ID"},
      {"init_Structs", "CProduct"},
  };
  for (const auto& c : cases) {
    probe::resetProbe();
    probe::setInitialiserFails(c.initialiser, true);
    lua_State* L = initBaseLua();
    ASSERT_NE(L, nullptr) << c.initialiser;
    EXPECT_EQ(probe::calledInitialisers().size(), 7u) << c.initialiser;
    EXPECT_EQ(runChunk(L, std::string("assert(") + c.missingGlobal + " == nil)"), "") << c.initialiser;
    EXPECT_EQ(runChunk(L,
                       "assert(LLV_FATAL == 5 and MARKET_TRADE_STATUS_FLAG_TRADE == 3) "
                       "assert(TTError and TTErrorVec and IData and IDataVec)"),
              "")
        << c.initialiser;
    lua_close(L);
  }
}

// Without the BSON document class, toBson fails at call time as a Lua error.
TEST_F(LuaSetUp, UnregisteredResultClassIsLuaError) {
  probe::setInitialiserFails("init_Bson", true);
  lua_State* L = initBaseLua();
  ASSERT_NE(L, nullptr);
  EXPECT_NE(runChunk(L, "local p = CProduct() return p:toBson()"), "");
  lua_close(L);
}

}  // namespace
}  // namespace testing
}  // namespace ttservice
