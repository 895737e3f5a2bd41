// The example script runs in a ready state and prints what it promises.
#include <string>

#include "lua_test_state.h"

namespace ttservice {
namespace testing {
namespace {

TEST_F(LuaStateTest, RecordExampleRuns) {
  // Collect what the script prints instead of writing to standard output.
  ASSERT_EQ(run("printed = {} print = function(...) printed[#printed + 1] = table.concat({...}, '\\t') end "
                "arg = { [0] = 'record.lua', 'P042' }"),
            "");
  ASSERT_EQ(run("dofile('" TTSERVICE_EXAMPLES_DIR "/record.lua')"), "");
  EXPECT_EQ(run("local all = table.concat(printed, '\\n') "
                "assert(all:find('key:         564|P042', 1, true), all) "
                "assert(all:find('field 3 institutionId', 1, true), all) "
                "assert(all:find('\"id\" : \"P042\"', 1, true), all)"),
            "");
}

}  // namespace
}  // namespace testing
}  // namespace ttservice
