// Scripts cannot reach luabind's internal metamethods with a foreign value:
// through the debug library, or as the left operand of an operator. Those
// metamethods trust their arguments, and a foreign one crashed them.
#include "lua_test_state.h"

namespace ttservice {
namespace testing {
namespace {

class DebugMetatable : public LuaCaseTest {};

TEST_P(DebugMetatable, Chunk) { runCase(); }

const LuaCase kCases[] = {
    {"BoundObjectAnswersAsGetmetatable",
     "local p = CProduct() assert(debug.getmetatable(p) == getmetatable(p) and getmetatable(p) == true)", nullptr},
    {"BoundClassAnswersAsGetmetatable", "assert(debug.getmetatable(CProduct) == getmetatable(CProduct))", nullptr},
    {"ErrorObjectAnswersAsGetmetatable", "local e = TTError() assert(debug.getmetatable(e) == getmetatable(e))",
     nullptr},
    {"GcOfAForeignValueIsUnreachable", "debug.getmetatable(CProduct()).__gc({})", "attempt to index"},
    {"IndexWithAForeignObjectIsUnreachable", "debug.getmetatable(CProduct()).__index(TTError(), 'getInt')",
     "attempt to index"},
    {"UnprotectedMetatablesAreStillAnswered",
     "local mt = {} local t = setmetatable({}, mt) "
     "assert(debug.getmetatable(t) == mt and debug.getmetatable('') ~= nil and debug.getmetatable(1) == nil)",
     nullptr},
    {"ProtectionThatIsAValueIsAnswered",
     "local t = setmetatable({}, {__metatable = 'locked'}) assert(debug.getmetatable(t) == 'locked')", nullptr},
    {"NoArgumentIsAnError", "debug.getmetatable()", "bad argument #1"},
};
INSTANTIATE_TEST_SUITE_P(Bound, DebugMetatable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LuaCase>& info) { return std::string(info.param.name); });

// luabind's operator dispatcher read a number on the left as a bound object.
class BoundOperators : public LuaCaseTest {};

TEST_P(BoundOperators, Chunk) { runCase(); }

const LuaCase kOperators[] = {
    {"NumberTimesObject", "return 1 * CProduct()", "no __mul operator for a number and a bound object"},
    {"StringConcatObject", "return 'x' .. TTError()", "no __concat operator for a string and a bound object"},
    {"TablePlusList", "return {} + IDataVec()", "no __add operator for a table and a bound object"},
    {"NumberPowerError", "return 2 ^ TTError()", "no __pow operator"},
    {"ObjectOnTheLeftAsBefore", "return CProduct() * 1", "no __mul operator defined"},
    {"ObjectWithObject", "return CProduct() - CProduct()", "no __sub operator defined"},
    {"EqualityAndTextUnchanged",
     "local p = CProduct() assert(p == p and p ~= CProduct() and tostring(p):find('CProduct'))", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Foreign, BoundOperators, ::testing::ValuesIn(kOperators),
                         [](const ::testing::TestParamInfo<LuaCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing
}  // namespace ttservice
