// The error block, and C++ exceptions inside bound calls.
#include "lua_test_state.h"

namespace ttservice {
namespace testing {
namespace {

// Runs Lua chunks against error objects and error lists, then against bound calls that throw in
// C++. A row holds a test name, a chunk, and either nullptr, when the chunk's own asserts must
// pass, or text to be found in the error raised. Both tables feed one parameterized body; the last
// two tests run BSON and math chunks directly and expect an empty error string.
class ErrorBindings : public LuaCaseTest {};

TEST_P(ErrorBindings, Chunk) { runCase(); }

// The string '7' selects no constructor, although Lua itself would convert it in arithmetic. A
// list shares its errors: setting the id to 9 through at(0) changes e, which was built with 1.
const LuaCase kErrors[] = {
    {"ConstructorsByArgumentCount",
     "local a, b, c = TTError(), TTError(7), TTError(8, 'bad order') "
     "assert(a:isSuccess() and a:errorID() == 0 and a:errorMsg() == '') "
     "assert(not b:isSuccess() and b:errorID() == 7 and b:errorMsg() == '') "
     "assert(c:errorID() == 8 and c:errorMsg() == 'bad order')",
     nullptr},
    {"OneStringArgumentDoesNotMatch", "local e = TTError('7')", "No matching"},
    {"Setters",
     "local e = TTError() e:setErrorId(3) e:setErrorMsg('m') assert(e:errorID() == 3 and e:errorMsg() == 'm')",
     nullptr},
    {"SetterAndGetterDifferInCase", "local e = TTError() return e:setErrorID(3)", "attempt to call"},
    {"ErrorListSharesErrors",
     "local v, e = TTErrorVec(), TTError(1) assert(v:size() == 0) v:push_back(e) "
     "v:at(0):setErrorId(9) assert(e:errorID() == 9)",
     nullptr},
    {"ErrorListEmptyPointerIsNil", "local v = TTErrorVec() v:push_back(nil) assert(v:at(0) == nil)", nullptr},
    {"ErrorListAtRaises", "local v = TTErrorVec() return v:at(0)", "out of range"},
};
INSTANTIATE_TEST_SUITE_P(Errors, ErrorBindings, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// A C++ exception thrown inside a bound call reaches the script as a Lua
// error carrying the exception's message; the state stays usable.
const LuaCase kExceptions[] = {
    {"RangeErrorIsLuaError", "return IDataVec():at(3)", "index 3"},
    {"BadJsonIsLuaError", "return BSONObj('{ not json')", "invalid JSON"},
    {"CaughtByPcall",
     "local ok, message = pcall(function() return IDataVec():at(0) end) "
     "assert(not ok and tostring(message):find('out of range')) "
     "local v = IDataVec() v:push_back(CProduct()) assert(v:size() == 1)",
     nullptr},
};
INSTANTIATE_TEST_SUITE_P(Exceptions, ErrorBindings, ::testing::ValuesIn(kExceptions),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty BSON document takes 5 bytes: a four-byte length and the closing zero byte.
TEST_F(LuaStateTest, BsonDocuments) {
  EXPECT_EQ(run("local d = BSONObj('{\"a\": 1}') assert(not d:isEmpty() and d:jsonString() == '{ \"a\" : 1 }') "
                "assert(BSONObj():isEmpty() and BSONObj():objsize() == 5) "
                "assert(d == BSONObj('{\"a\": 1}') and not (d == BSONObj()))"),
            "");
}

// Halves round away from zero: -2.5 gives -3, where rounding to even would give -2. The
// comparisons need a tolerance because 0.1 + 0.2 is not exactly 0.3 in binary.
TEST_F(LuaStateTest, MathHelpers) {
  EXPECT_EQ(run("assert(TTMath.round(2.345, 2) == 2.35 and TTMath.round(-2.5, 0) == -3) "
                "assert(TTMath.isEqual(0.1 + 0.2, 0.3) and not TTMath.isEqual(1, 1.001)) "
                "assert(TTMath.isZero(1e-12) and not TTMath.isZero(1e-3))"),
            "");
}

}  // namespace
}  // namespace testing
}  // namespace ttservice
