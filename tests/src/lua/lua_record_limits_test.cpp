// Record graphs built by a script: a chain longer than any stack, a record
// that holds itself twice, and sharing that doubles at every level. Each ends
// quickly, with an answer or a Lua error, and never takes the host down.
#include "lua_test_state.h"

namespace ttservice {
namespace testing {
namespace {

class LuaRecordLimits : public LuaStateTest {};

// Freed when the collector runs and again when the state closes.
TEST_F(LuaRecordLimits, LongChainsAreFreed) {
  EXPECT_EQ(
      run("local head = CProduct()\n"
          "for i = 1, 100000 do local p = CProduct() p:setData(1, head) head = p end\n"
          "for i = 1, 100000 do local p, v = CProduct(), IDataVec() v:push_back(head) p:setData(2, v) head = p end\n"
          "head = nil\n"
          "collectgarbage() collectgarbage()"),
      "");
}

TEST_F(LuaRecordLimits, SelfReferenceExpandsAsNull) {
  EXPECT_EQ(run("local p = CProduct() p:setData(1, p) p:setData(2, p)\n"
                "assert(p:toString() == 'CProduct{id=null, name=null}', p:toString())\n"
                "assert(p:toBson():jsonString() == '{ \"id\" : null, \"name\" : null }')\n"
                "p:setData(1, false) p:setData(2, false) -- a cycle is freed only once broken"),
            "");
}

TEST_F(LuaRecordLimits, OutputPastTheCapIsALuaError) {
  EXPECT_EQ(run("local r = CProduct() r:setData(3, string.rep('x', 4096))\n"
                "for i = 1, 40 do local q = CProduct() q:setData(1, r) q:setData(2, r) r = q end\n"
                "local ok, err = pcall(r.toString, r) assert(not ok and tostring(err):find('kMaxFormBytes', 1, true))\n"
                "ok, err = pcall(r.toBson, r) assert(not ok and tostring(err):find('kMaxFormBytes', 1, true))\n"
                "assert(r:getIData(1):getIData(2):getString(1) == '')"),
            "");
}

}  // namespace
}  // namespace testing
}  // namespace ttservice
