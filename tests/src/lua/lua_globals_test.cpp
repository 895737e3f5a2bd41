// What a fresh state from initBaseLua holds.
#include "lua_test_state.h"

namespace ttservice {
namespace testing {
namespace {

// Runs short Lua chunks to pin down which globals a script starts with: bound classes, numeric
// constants and the Lua 5.1 libraries. Most tests build one assert per name, so that a failure
// points at a single global, and read an empty string from run as success. The last test creates
// two states itself and shows that neither writes in one nor closing it disturb the other.
TEST_F(LuaStateTest, BoundClassesAreGlobalNames) {
  const char* const names[] = {"FieldDes",
                               "StructDes",
                               "IData",
                               "IDataVec",
                               "TTError",
                               "TTErrorVec",
                               "BoolVec",
                               "IntVec",
                               "LongVec",
                               "DoubleVec",
                               "StringVec",
                               "FieldDesMap",
                               "BSONObj",
                               "CProduct",
                               "CCategoryInfo",
                               "CAccountGroup",
                               "CProductGroup",
                               "CItsmAccountInfo",
                               "CItsmInstrumentFeeBasicInfo",
                               "CItsmRcApprovalInfo",
                               "CItsmManagerInfo",
                               "CItsmRcTemplate",
                               "CItsmAuthTemplate",
                               "CItsmRcTemplateGroup",
                               "CDynamicIndexInfo",
                               "CAccountInfo",
                               "CPriceData"};
  for (const char* name : names) {
    // For IData the chunk reads assert(type(IData) == 'userdata', 'missing'). An undefined global
    // does not raise by itself: type answers 'nil' for it and the assert fails.
    EXPECT_EQ(run(std::string("assert(type(") + name + ") == 'userdata', 'missing')"), "") << name;
  }
}

TEST_F(LuaStateTest, ConstantsHoldTheirValues) {
  // The expected values are literal numbers, not C++ enumerators, so renumbering a constant on the
  // C++ side fails here instead of passing unnoticed to scripts that rely on the number.
  const struct {
    const char* name;
    int value;
  } constants[] = {
      {"MARKET_TRADE_STATUS_FLAG_NONE", 0},
      {"MARKET_TRADE_STATUS_FLAG_ORDER", 1},
      {"MARKET_TRADE_STATUS_FLAG_CANCEL", 2},
      {"MARKET_TRADE_STATUS_FLAG_TRADE", 3},
      {"LLV_DEBUG", 1},
      {"LLV_INFO", 2},
      {"LLV_WARN", 3},
      {"LLV_ERROR", 4},
      {"LLV_FATAL", 5},
      {"EDT_BOOL", 1},
      {"EDT_STRING", 5},
      {"EDT_VIDATA", 12},
      {"DCT_REMOVE", 3},
      {"ITSM_STRUCT_PRODUCT", 564},
      {"ITSM_STRUCT_DYNAMIC_INDEX", 12400},
  };
  for (const auto& c : constants) {
    EXPECT_EQ(run(std::string("assert(type(") + c.name + ") == 'number' and " + c.name +
                  " == " + std::to_string(c.value) + ")"),
              "")
        << c.name;
  }
}

TEST_F(LuaStateTest, StandardLibrariesAreOpen) {
  for (const char* lib : {"package", "table", "io", "os", "string", "math", "debug", "coroutine"}) {
    EXPECT_EQ(run(std::string("assert(type(") + lib + ") == 'table')"), "") << lib;
  }
  // Lua 5.1 itself: per-function environments and the 5.1 globals.
  EXPECT_EQ(run("assert(_VERSION == 'Lua 5.1', _VERSION)"), "");
  // Later Lua versions removed or deprecated these functions, so scripts that call them depend on
  // the 5.1 library.
  for (const char* global : {"setfenv", "getfenv", "unpack", "loadstring", "module"}) {
    EXPECT_EQ(run(std::string("assert(type(") + global + ") == 'function')"), "") << global;
  }
}

TEST_F(LuaStateTest, SetfenvGivesAFunctionItsOwnGlobals) {
  // Reading LLV_INFO misses in env and falls back to _G through __index, which gives 2. Assigning
  // x has no such fallback, so it stays in env and the real global x remains nil.
  EXPECT_EQ(run("local f = loadstring('x = LLV_INFO return x') "
                "local env = setmetatable({}, {__index = _G}) setfenv(f, env) "
                "assert(f() == 2 and env.x == 2 and x == nil and getfenv(f) == env)"),
            "");
}

// The constants are ordinary globals: a write succeeds and lasts for that state.
TEST_F(LuaStateTest, ScriptsMayReassignTheConstants) { EXPECT_EQ(run("LLV_WARN = 30 assert(LLV_WARN == 30)"), ""); }

TEST(LuaStates, AreIndependent) {
  lua_State* first = initBaseLua();
  lua_State* second = initBaseLua();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Leaves three kinds of trace in the first state: a new global, an overwritten constant and a
  // live bound object. The second state must see none of them, with LLV_DEBUG still 1.
  EXPECT_EQ(runChunk(first, "shared_name = 42 LLV_DEBUG = 9 p = CProduct() p:setData(1, 'x')"), "");
  EXPECT_EQ(runChunk(second, "assert(shared_name == nil and LLV_DEBUG == 1 and p == nil)"), "");
  // Closing the first state also destroys its product p. The second must still be able to create
  // and use a CProduct afterwards, so the class bindings cannot hang on the life of another state.
  lua_close(first);
  EXPECT_EQ(runChunk(second, "local q = CProduct() q:setData(1, 'y') assert(q:getString(1) == 'y')"), "");
  lua_close(second);
}

}  // namespace
}  // namespace testing
}  // namespace ttservice
