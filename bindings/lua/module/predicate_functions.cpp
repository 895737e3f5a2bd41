// The boolean tests of the module: market families, code tests and groups.
#include <string>

#include "bindings/lua/module/module_calls.h"
#include "bindings/lua/module/rule_functions.h"
#include "ttinstrument/value_range.h"
#include "ttservice/code_tests.h"
#include "ttservice/market_family.h"
#include "ttservice/stock_groups.h"

namespace ttservice {
namespace lua_module {
namespace {

using TextTest = bool (*)(const std::string&);
using PairTest = bool (*)(const std::string&, const std::string&);

// The shared last step of the tests here: it raises what guard() caught, so a value is pushed only
// when the test ran to its end.
int answer(lua_State* L, const Failure& failure, bool value) {
  raiseIfFailed(L, failure);
  lua_pushboolean(L, value);
  return 1;
}

// A test of one text: the market for the families, the code for the others.
template <TextTest Test>
int oneText(lua_State* L, const char* argument) {
  Arguments args(L);
  const std::string_view text = args.string(1, argument);
  args.raiseIfBad();
  bool value = false;
  Failure failure;
  // The copy is made inside guard() because allocating it can throw, and the temporary string is
  // gone before answer() may raise. The view stays valid meanwhile, as the argument is still on
  // the Lua stack.
  guard(failure, [&] { value = Test(std::string(text)); });
  return answer(L, failure, value);
}

// The test is a template argument, so each instance is a plain function that Lua can call, with no
// state to carry; "market" is only the name that an error message shows.
template <TextTest Test>
int marketTest(lua_State* L) {
  return oneText<Test>(L, "market");
}

template <TextTest Test>
int codeTest(lua_State* L) {
  return oneText<Test>(L, "code");
}

// Both arguments are read before an error is raised, and the first wrong one is reported: given
// two numbers, the message names argument #1 (market).
template <PairTest Test>
int marketCodeTest(lua_State* L) {
  Arguments args(L);
  const std::string_view market = args.string(1, "market");
  const std::string_view code = args.string(2, "code");
  args.raiseIfBad();
  bool value = false;
  Failure failure;
  guard(failure, [&] { value = Test(std::string(market), std::string(code)); });
  return answer(L, failure, value);
}

// isSpecifiedValue(text, position, character): character is a one-byte string.
int specifiedValue(lua_State* L) {
  Arguments args(L);
  const std::string_view text = args.string(1, "text");
  const int position = args.integer(2, "position");
  const std::string_view character = args.string(3, "character");
  // An argument that is no string reads as empty and comes here too, but its first refusal stands.
  // Only a text of size 1 gets past raiseIfBad(), which is what makes character[0] valid below.
  if (character.size() != 1) args.refuse(3, "character", "a string of one byte");
  args.raiseIfBad();
  bool value = false;
  Failure failure;
  // Only the int range of position has been checked; how it relates to the length of the text is
  // left to isSpecifiedValue().
  guard(failure, [&] { value = isSpecifiedValue(std::string(text), position, character[0]); });
  return answer(L, failure, value);
}

// One numeric field of the range table (argument 2); absent keeps the
// default. A wrong field is reported as argument 2.
template <class T>
void rangeField(lua_State* L, Arguments& args, const char* field, bool whole, T* value) {
  // Pushes one value, nil for a missing field; the pop at the end takes it off, so the stack is
  // level again for the next field.
  lua_getfield(L, 2, field);
  if (!lua_isnil(L, -1)) {
    // The type is tested, not converted, so a numeric string such as "5" is refused; the 0 is a
    // filler that is not stored.
    const lua_Number number = lua_type(L, -1) == LUA_TNUMBER ? lua_tonumber(L, -1) : 0;
    // For a whole field 1 passes and 1.5 does not, so the cast below neither truncates nor
    // overflows an int.
    const bool fits = lua_type(L, -1) == LUA_TNUMBER && (!whole || fitsInt(number));
    if (fits) {
      *value = static_cast<T>(number);
    } else {
      // Has to come before the pop, since -1 is the field's value, whose type the message gives:
      // m_dMin = "5" reads "argument #2 (m_dMin) must be a number, got string".
      args.refuseValue(2, field, whole ? "an integer" : "a number", -1);
    }
  }
  lua_pop(L, 1);
}

// isValueInRange(value [, range]): range is a table with the fields of
// CValueRange (m_dMin, m_nMinType, m_dMax, m_nMaxType); nil is no range.
int valueInRange(lua_State* L) {
  Arguments args(L);
  const double value = args.number(1, "value");
  // An empty table still counts as a range, with its fields at the defaults of CValueRange; only
  // nil or an absent argument means none.
  const bool hasRange = !lua_isnoneornil(L, 2);
  CValueRange range;
  if (hasRange) {
    if (!lua_istable(L, 2)) {
      args.refuse(2, "range", "a table");
    } else {
      // The order of these calls decides which field is reported when several are wrong.
      rangeField(L, args, "m_dMin", false, &range.m_dMin);
      rangeField(L, args, "m_nMinType", true, &range.m_nMinType);
      rangeField(L, args, "m_dMax", false, &range.m_dMax);
      rangeField(L, args, "m_nMaxType", true, &range.m_nMaxType);
    }
  }
  args.raiseIfBad();
  bool result = false;
  Failure failure;
  // A null pointer tells the test that there is no range, as distinct from a range of default
  // fields.
  guard(failure, [&] { result = isValueInRange(value, hasRange ? &range : nullptr); });
  return answer(L, failure, result);
}

}  // namespace

// Pairs the name scripts call with its wrapper. The wrapper must match the test's parameters, one
// text or market and code, or the row does not compile.
const ModuleFunction kPredicateFunctions[] = {
    {"isSHMarket", marketTest<isSHMarket>},
    {"isSZMarket", marketTest<isSZMarket>},
    {"isStockMarket", marketTest<isStockMarket>},
    {"isSHFEMarket", marketTest<isSHFEMarket>},
    {"isDCEMarket", marketTest<isDCEMarket>},
    {"isCZCEMarket", marketTest<isCZCEMarket>},
    {"isCFFEXMarket", marketTest<isCFFEXMarket>},
    {"isINEMarket", marketTest<isINEMarket>},
    {"isCommodityFutureMarket", marketTest<isCommodityFutureMarket>},
    {"isFutureMarket", marketTest<isFutureMarket>},
    {"isCommodityFutureExchange", marketTest<isCommodityFutureExchange>},
    {"isFutureExchange", marketTest<isFutureExchange>},
    {"isStockOptionMarket", marketTest<isStockOptionMarket>},
    {"isNEEQMarket", marketTest<isNEEQMarket>},
    {"isHGTMarket", marketTest<isHGTMarket>},
    {"isSGTMarket", marketTest<isSGTMarket>},
    {"isGoldMarket", marketTest<isGoldMarket>},
    {"isBankMarket", marketTest<isBankMarket>},
    {"isOTCMarket", marketTest<isOTCMarket>},
    {"isOFMarket", marketTest<isOFMarket>},
    {"isUSStockMarket", marketTest<isUSStockMarket>},
    {"isSGXGlobexMarket", marketTest<isSGXGlobexMarket>},
    {"isOverseasMarket", marketTest<isOverseasMarket>},
    {"isForeignFutureMarket", marketTest<isForeignFutureMarket>},
    {"isGoldDeferredContract", marketCodeTest<isGoldDeferredContract>},
    {"isGoldSpotContract", marketCodeTest<isGoldSpotContract>},
    {"isDCESPCombination", marketCodeTest<isDCESPCombination>},
    {"isDCESPCCombination", marketCodeTest<isDCESPCCombination>},
    {"isCZCESPDCombination", marketCodeTest<isCZCESPDCombination>},
    {"isCZCEOptionCode", codeTest<isCZCEOptionCode>},
    {"isDCEOptionCode", codeTest<isDCEOptionCode>},
    {"isSHFEOptionCode", codeTest<isSHFEOptionCode>},
    {"isCFFEXOptionCode", codeTest<isCFFEXOptionCode>},
    {"isINEOptionCode", codeTest<isINEOptionCode>},
    {"isFutureOptionCode", codeTest<isFutureOptionCode>},
    {"isSpecifiedValue", specifiedValue},
    {"isValueInRange", valueInRange},
    {"isFtOptionInstrument", codeTest<isFtOptionInstrument>},
    {"isInnovateCode", marketCodeTest<isInnovateCode>},
    {"isCDRCode", marketCodeTest<isCDRCode>},
    {"isTechBoardCDRCode", marketCodeTest<isTechBoardCDRCode>},
    {"isHLTCDRCode", marketCodeTest<isHLTCDRCode>},
};
const int kPredicateFunctionCount = sizeof kPredicateFunctions / sizeof kPredicateFunctions[0];

}  // namespace lua_module
}  // namespace ttservice
