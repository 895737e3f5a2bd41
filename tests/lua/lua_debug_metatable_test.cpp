// The debug library cannot reach the internal metamethods of bound classes
// and objects: those trust their arguments, and a foreign one crashed them.
#include "lua_test_state.h"

namespace ttservice {
namespace testing {
namespace {

// Adds nothing to the base fixture; a type of its own gives this table a separate suite, so the
// instantiation below runs only these rows.
class DebugMetatable : public LuaCaseTest {};

TEST_P(DebugMetatable, Chunk) { runCase(); }

// A row with nullptr checks itself through assert in its chunk; the others give part of the
// expected error message. For a bound object debug.getmetatable returns true, as the first row
// asserts, so reading .__gc or .__index from that result indexes a boolean and fails before a
// metamethod can be called.
const LuaCase kCases[] = {
    {"BoundObjectAnswersAsGetmetatable",
     "local p = CProduct() assert(debug.getmetatable(p) == getmetatable(p) and getmetatable(p) == true)", nullptr},
    {"BoundClassAnswersAsGetmetatable",
     "assert(debug.getmetatable(CProduct) == getmetatable(CProduct))", nullptr},
    {"ErrorObjectAnswersAsGetmetatable",
     "local e = TTError() assert(debug.getmetatable(e) == getmetatable(e))", nullptr},
    {"GcOfAForeignValueIsUnreachable", "debug.getmetatable(CProduct()).__gc({})", "attempt to index"},
    {"IndexWithAForeignObjectIsUnreachable",
     "debug.getmetatable(CProduct()).__index(TTError(), 'getInt')", "attempt to index"},
    {"UnprotectedMetatablesAreStillAnswered",
     "local mt = {} local t = setmetatable({}, mt) "
     "assert(debug.getmetatable(t) == mt and debug.getmetatable('') ~= nil and debug.getmetatable(1) == nil)",
     nullptr},
    {"ProtectionThatIsAValueIsAnswered",
     "local t = setmetatable({}, {__metatable = 'locked'}) assert(debug.getmetatable(t) == 'locked')", nullptr},
    {"NoArgumentIsAnError", "debug.getmetatable()", "bad argument #1"},
};
// The row name becomes the test name's suffix, so it must be unique and hold only characters gtest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Bound, DebugMetatable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LuaCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing
}  // namespace ttservice
