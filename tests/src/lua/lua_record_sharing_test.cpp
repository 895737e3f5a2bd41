// Records handed between the host and scripts share one owner count: a record
// that a script created and a host record kept lives on after lua_close
// without any reference back into the closed state.
#include <boost/make_shared.hpp>
#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

#include "lua_test_state.h"
#include "ttrecord/i_data.h"

namespace ttservice {
namespace testing {
namespace {

TEST(LuaRecordSharing, ScriptRecordOutlivesTheState) {
  lua_State* L = initBaseLua();
  ASSERT_NE(L, nullptr);
  auto holder = boost::make_shared<IData>();
  luabind::globals(L)["holder"] = holder;
  ASSERT_EQ(runChunk(L,
                     "local p = CProduct() p:setData(2, 'made in Lua') holder:setData(1, p) "
                     "local v = IDataVec() v:push_back(CAccountInfo()) holder:setData(3, v)"),
            "");
  lua_close(L);

  const IDataPtr product = holder->getIData(1);
  ASSERT_TRUE(product);
  EXPECT_EQ(product->getString(2), "made in Lua");
  EXPECT_EQ(product->getStructDes().m_nId, 564);
  ASSERT_EQ(holder->getVIData(3).size(), 1u);
  EXPECT_EQ(holder->getVIData(3)[0]->getStructDes().m_nId, 500);
}

TEST(LuaRecordSharing, HostSeesScriptChangesToItsRecord) {
  lua_State* L = initBaseLua();
  ASSERT_NE(L, nullptr);
  auto record = boost::make_shared<IData>();
  luabind::globals(L)["record"] = record;
  EXPECT_EQ(runChunk(L, "record:setData(5, true) record:getData(6, 'text') assert(record:getInt(5) == 1)"), "");
  lua_close(L);
  EXPECT_TRUE(record->getBool(5));
  EXPECT_EQ(record->getString(6), "text");
  EXPECT_EQ(record.use_count(), 1);
}

}  // namespace
}  // namespace testing
}  // namespace ttservice
