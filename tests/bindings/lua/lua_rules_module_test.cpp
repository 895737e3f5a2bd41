// The rules module answers exactly what the C++ rules answer, on the bundled
// data: every function over every instrument of the details file.
#include <lua.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "bindings/lua/module/rules_module.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttinstrument/value_range.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"
#include "ttservice/code_tests.h"
#include "ttservice/market_family.h"
#include "ttservice/operation_type.h"
#include "ttservice/stock_groups.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/clock.h"
#include "ttutils/gbk_text.h"

namespace ttservice {
namespace {

using Instrument = std::pair<std::string, std::string>;  // market, code

// The market and code of every row of the details file, and a few that no
// file knows.
std::vector<Instrument> instrumentsOfTheDetailsFile() {
  std::vector<Instrument> instruments = {{"SH", "999999"}, {"XX", "1"}, {"", ""}};
  std::ifstream file(TTSERVICE_DATA_DIR "/instruments.csv");
  std::string line;
  bool header = true;
  while (std::getline(file, line)) {
    // Comments and blank lines are dropped before the header test, so the header is the first line
    // left, even when comments stand above it.
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    // Only the first two columns are read, split at plain commas; neither may hold a quoted comma.
    std::stringstream fields(line);
    std::string market, code;
    std::getline(fields, market, ',');
    std::getline(fields, code, ',');
    instruments.emplace_back(market, code);
  }
  return instruments;
}

// One argument of a call into the module.
struct Arg {
  // The kind decides which of the other fields call() pushes; the rest keep their defaults and are
  // not read.
  enum Kind { kText, kNumber, kBool, kNil } kind;
  std::string text;
  double number = 0;
  bool flag = false;
  static Arg of(const std::string& t) { return Arg{kText, t}; }
  // Needed beside the std::string overload: a string literal would otherwise pick of(bool), since
  // pointer to bool is a built-in conversion and beats the one to std::string.
  static Arg of(const char* t) { return Arg{kText, t}; }
  static Arg of(int n) { return Arg{kNumber, "", static_cast<double>(n)}; }
  static Arg of(bool b) { return Arg{kBool, "", 0, b}; }
};

// The bundled data loaded into the process, "now" fixed at 2024-09-27, and
// the module open in a plain Lua state as `tt`.
class RulesModuleTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. What it loads belongs to the process, not to a
  // Lua state, so the tests share it and must leave it as they find it.
  static void SetUpTestSuite() {
    ASSERT_TRUE(CSingletonT<StockTypeCenter>::instance()->load(TTSERVICE_DATA_DIR "/stocktypes.csv").isSuccess());
    auto dataCenter = boost::make_shared<MemoryDataCenter>();
    ASSERT_TRUE(dataCenter->load(TTSERVICE_DATA_DIR "/instruments.csv").isSuccess());
    dataCenter->setCurrentTradeDate("20240927");
    // The data centre is registered here by the host and not through tt.loadData; the test that
    // loadData refuses to replace it depends on this.
    TraderCenter::instance()->setDataCenter(dataCenter);
    SCalcOverdue::TradeDateInfoMap dates;
    ASSERT_TRUE(loadTradeCalendar(TTSERVICE_DATA_DIR "/calendar.txt", "SH", dates).isSuccess());
    CSingletonT<SCalcOverdue>::instance()->initDateInfo(dates);
    // That is 20:00 in Beijing, so the date is 27 September in both zones, the same as the current
    // trade date set above.
    utils::setFixedTime(1727438400.0);  // 2024-09-27 12:00 UTC
  }

  void SetUp() override {
    // A new state for each test, so globals that a chunk sets or replaces do not reach the next
    // test.
    L = luaL_newstate();
    luaL_openlibs(L);
    preloadRulesModule(L);
    ASSERT_EQ(luaL_dostring(L, "tt = require 'ttservice'"), 0) << lua_tostring(L, -1);
  }
  void TearDown() override { lua_close(L); }

  // tt.NAME(args...) as text: tostring of the one result, or "error: MESSAGE".
  std::string call(const char* name, const std::vector<Arg>& args) {
    // tostring goes on the stack first and waits below the call. Once the table is removed the
    // stack holds tostring, the function and then the arguments, so the result of the call lands
    // right above tostring as its argument.
    lua_getglobal(L, "tostring");
    lua_getglobal(L, "tt");
    lua_getfield(L, -1, name);
    lua_remove(L, -2);
    for (const Arg& a : args) {
      switch (a.kind) {
        // The length is passed along, so the bytes arrive as they are, with no stop at a zero
        // byte.
        case Arg::kText: lua_pushlstring(L, a.text.data(), a.text.size()); break;
        case Arg::kNumber: lua_pushnumber(L, a.number); break;
        case Arg::kBool: lua_pushboolean(L, a.flag); break;
        case Arg::kNil: lua_pushnil(L); break;
      }
    }
    // Exactly one result is asked for: further ones are dropped, and a function that returns
    // nothing gives nil. On failure the message takes the result's place and tostring still lies
    // below it, hence the full clearing of the stack.
    if (lua_pcall(L, static_cast<int>(args.size()), 1, 0) != 0) {
      std::string message = std::string("error: ") + lua_tostring(L, -1);
      lua_settop(L, 0);
      return message;
    }
    lua_call(L, 1, 1);
    // Copied before the stack is cleared, as the pointer is good only while the Lua string is on
    // it.
    std::string result = lua_tostring(L, -1);
    lua_settop(L, 0);
    return result;
  }

  // These write a C++ answer the way Lua's tostring writes it, so both sides compare as strings.
  // The comparison is strict about type: a predicate that returned nil would give "nil", not
  // "false".
  static std::string text(bool value) { return value ? "true" : "false"; }
  static std::string text(int value) { return std::to_string(value); }

  lua_State* L = nullptr;
};

TEST_F(RulesModuleTest, PredicatesAnswerAsTheirCxxFunctions) {
  using MarketTest = std::function<bool(const std::string&, const std::string&)>;
  // byMarket and byCode give one-argument functions the shape of the two-argument ones by ignoring
  // the other argument, so one table can hold them all.
  auto byMarket = [](bool (*f)(const std::string&)) {
    return MarketTest([f](const std::string& market, const std::string&) { return f(market); });
  };
  auto byCode = [](bool (*f)(const std::string&)) {
    return MarketTest([f](const std::string&, const std::string& code) { return f(code); });
  };
  const struct {
    const char* name;
    MarketTest cxx;
    int arguments;  // 1: the market (or the code), 2: market and code
  } tests[] = {
      {"isSHMarket", byMarket(isSHMarket), 1},
      {"isSZMarket", byMarket(isSZMarket), 1},
      {"isStockMarket", byMarket(isStockMarket), 1},
      {"isSHFEMarket", byMarket(isSHFEMarket), 1},
      {"isDCEMarket", byMarket(isDCEMarket), 1},
      {"isCZCEMarket", byMarket(isCZCEMarket), 1},
      {"isCFFEXMarket", byMarket(isCFFEXMarket), 1},
      {"isINEMarket", byMarket(isINEMarket), 1},
      {"isCommodityFutureMarket", byMarket(isCommodityFutureMarket), 1},
      {"isFutureMarket", byMarket(isFutureMarket), 1},
      {"isCommodityFutureExchange", byMarket(isCommodityFutureExchange), 1},
      {"isFutureExchange", byMarket(isFutureExchange), 1},
      {"isStockOptionMarket", byMarket(isStockOptionMarket), 1},
      {"isNEEQMarket", byMarket(isNEEQMarket), 1},
      {"isHGTMarket", byMarket(isHGTMarket), 1},
      {"isSGTMarket", byMarket(isSGTMarket), 1},
      {"isGoldMarket", byMarket(isGoldMarket), 1},
      {"isBankMarket", byMarket(isBankMarket), 1},
      {"isOTCMarket", byMarket(isOTCMarket), 1},
      {"isOFMarket", byMarket(isOFMarket), 1},
      {"isUSStockMarket", byMarket(isUSStockMarket), 1},
      {"isSGXGlobexMarket", byMarket(isSGXGlobexMarket), 1},
      {"isOverseasMarket", byMarket(isOverseasMarket), 1},
      {"isForeignFutureMarket", byMarket(isForeignFutureMarket), 1},
      {"isGoldDeferredContract", isGoldDeferredContract, 2},
      {"isGoldSpotContract", isGoldSpotContract, 2},
      {"isDCESPCombination", isDCESPCombination, 2},
      {"isDCESPCCombination", isDCESPCCombination, 2},
      {"isCZCESPDCombination", isCZCESPDCombination, 2},
      {"isCZCEOptionCode", byCode(isCZCEOptionCode), -1},
      {"isDCEOptionCode", byCode(isDCEOptionCode), -1},
      {"isSHFEOptionCode", byCode(isSHFEOptionCode), -1},
      {"isCFFEXOptionCode", byCode(isCFFEXOptionCode), -1},
      {"isINEOptionCode", byCode(isINEOptionCode), -1},
      {"isFutureOptionCode", byCode(isFutureOptionCode), -1},
      {"isFtOptionInstrument", byCode(isFtOptionInstrument), -1},
      {"isInnovateCode", isInnovateCode, 2},
      {"isCDRCode", isCDRCode, 2},
      {"isTechBoardCDRCode", isTechBoardCDRCode, 2},
      {"isHLTCDRCode", isHLTCDRCode, 2},
  };
  for (const auto& [market, code] : instrumentsOfTheDetailsFile()) {
    for (const auto& t : tests) {
      // 1 passes the market alone, -1 the code alone, and 2 both in that order. The C++ side is
      // handed both each time, and its wrapper drops the one not used.
      const std::vector<Arg> args = t.arguments == 1    ? std::vector<Arg>{Arg::of(market)}
                                    : t.arguments == -1 ? std::vector<Arg>{Arg::of(code)}
                                                        : std::vector<Arg>{Arg::of(market), Arg::of(code)};
      EXPECT_EQ(call(t.name, args), text(t.cxx(market, code))) << t.name << " " << market << " " << code;
    }
  }
  // The position is passed unshifted, so it counts from 0 as in C++ and not from 1 as Lua's string
  // functions do. The last three cases lie outside the text: any position in "", and -1 and 5 in
  // "ab". There too the module has to agree with C++.
  for (const auto& [value, position, character] : std::vector<std::tuple<std::string, int, char>>{
           {"600000", 0, '6'}, {"600000", 1, '6'}, {"", 0, 'x'}, {"ab", -1, 'a'}, {"ab", 5, 'b'}}) {
    // Lua has no character type, so the character travels as a string of one byte.
    EXPECT_EQ(call("isSpecifiedValue", {Arg::of(value), Arg::of(position), Arg::of(std::string(1, character))}),
              text(isSpecifiedValue(value, position, character)));
  }
}

TEST_F(RulesModuleTest, ValueRangesAnswerAsTheCxxFunction) {
  // Each row writes the same range twice, as a Lua table and as the C++ struct. Fields left out of
  // the table must take the struct's defaults: {m_dMin = 2, m_nMinType = 4} has to act as {2, 4,
  // 0, -1}, and {} as a default CValueRange.
  const struct {
    const char* table;
    CValueRange range;
  } ranges[] = {
      {"{m_dMin = 1, m_nMinType = 3, m_dMax = 5, m_nMaxType = 3}", {1, 3, 5, 3}},
      {"{m_dMin = 1, m_nMinType = 0, m_dMax = 5, m_nMaxType = 0}", {1, 0, 5, 0}},
      {"{m_dMin = 2, m_nMinType = 4}", {2, 4, 0, -1}},
      // Bounds are numbers, not integers.
      {"{m_dMin = 1.5, m_nMinType = 3, m_dMax = 4.25, m_nMaxType = 3}", {1.5, 3, 4.25, 3}},
      {"{m_dMin = -0.5, m_nMinType = 0, m_dMax = 3.5, m_nMaxType = 0}", {-0.5, 0, 3.5, 0}},
      {"{}", {}},
  };
  for (const auto& r : ranges) {
    // The values hit the bounds themselves (1 and 5, 2, 3.5) as well as points inside and outside,
    // since the bound types can only show their effect at a bound.
    for (double value : {0.0, 1.0, 2.0, 3.5, 5.0, 6.0}) {
      // std::to_string writes six decimals, such as 3.500000, which is exact for these values, so
      // both sides test the same number.
      const std::string chunk = "return tostring(tt.isValueInRange(" + std::to_string(value) + ", " + r.table + "))";
      ASSERT_EQ(luaL_dostring(L, chunk.c_str()), 0) << lua_tostring(L, -1);
      EXPECT_EQ(std::string(lua_tostring(L, -1)), text(isValueInRange(value, &r.range))) << r.table << " " << value;
      lua_settop(L, 0);
    }
  }
  // A range left out in Lua stands for the null pointer in C++.
  EXPECT_EQ(call("isValueInRange", {Arg::of(3)}), text(isValueInRange(3, nullptr)));
}

TEST_F(RulesModuleTest, StockTypesAnswerAsTheCxxFunction) {
  // Lua arrays start at 1, so t[1] answers to front() and t[#t] to back(). Only the length and the
  // two ends are compared here.
  ASSERT_EQ(luaL_dostring(L, "local t = tt.definedStockTypes() return #t, t[1], t[#t]"), 0);
  const std::vector<int>& types = definedStockTypes();
  EXPECT_EQ(lua_tointeger(L, 1), static_cast<lua_Integer>(types.size()));
  EXPECT_EQ(lua_tointeger(L, 2), types.front());
  EXPECT_EQ(lua_tointeger(L, 3), types.back());
  lua_settop(L, 0);
  auto dataCenter = TraderCenter::instance()->getDataCenter();
  for (const auto& [market, code] : instrumentsOfTheDetailsFile()) {
    const auto detail = dataCenter->getInstrumentDetail(market, code);
    // The made-up instruments may have no detail, and then the C++ side is asked with an empty
    // name.
    const std::string detailName = detail ? detail->name : "";
    for (int type : types) {
      // A left-out name is the data centre's; a given one is used as it is.
      EXPECT_EQ(call("isTypedStock", {Arg::of(type), Arg::of(market), Arg::of(code)}),
                text(isTypedStock(type, market, code, detailName)))
          << type << " " << market << " " << code;
      EXPECT_EQ(call("isTypedStock", {Arg::of(type), Arg::of(market), Arg::of(code), Arg::of("ST X")}),
                text(isTypedStock(type, market, code, "ST X")))
          << type << " " << market << " " << code;
    }
  }
}

TEST_F(RulesModuleTest, UnitsAndNamesAnswerAsTheCxxFunctions) {
  // Plain numbers stand beside the enumerators because a script can pass any integer. The C++
  // function takes the enum, hence the cast below.
  const int operations[] = {OPT_BUY, OPT_SELL, OPT_PLEDGE_IN, OPT_OPTION_BUY_OPEN, OPT_OPEN_LONG, -1, 54};
  for (const auto& [market, code] : instrumentsOfTheDetailsFile()) {
    for (int op : operations) {
      EXPECT_EQ(call("getTradeMinUnit", {Arg::of(market), Arg::of(code), Arg::of(op)}),
                text(getTradeMinUnit(market, code, static_cast<EOperationType>(op))))
          << market << " " << code << " " << op;
    }
    for (bool lotFlag : {true, false}) {
      EXPECT_EQ(call("getUiMinUnit", {Arg::of(market), Arg::of(code), Arg::of(lotFlag)}),
                text(getUiMinUnit(market, code, lotFlag)));
    }
    // A lotFlag left out means true.
    EXPECT_EQ(call("getUiMinUnit", {Arg::of(market), Arg::of(code)}), text(getUiMinUnit(market, code, true)));
    EXPECT_EQ(call("getStockTradeUnit", {Arg::of(market), Arg::of(code)}), text(getStockTradeUnit(market, code)));
    // The unit word is compared byte for byte in the GBK that C++ returns; the module converts
    // only when a script calls tt.utf8.
    EXPECT_EQ(call("getStockUnit", {Arg::of(market), Arg::of(code)}), getStockUnit(market, code));
  }
  // The range runs past both ends of the 0 to 1044 that the utf8 test uses, so values with no
  // operation are compared too. ASSERT stops at the first difference instead of reporting up to
  // 1049 of them.
  for (int op = -2; op <= 1046; ++op) {
    ASSERT_EQ(call("operationValueToString", {Arg::of(op)}), operationValueToString(op)) << op;
  }
}

// Dates as a script writes them: YYYYMMDD or YYYY-MM-DD, a number as the
// calendar functions take, empty for today; anything else raises an error
// naming the text (the C++ function takes a text of another length for
// today, silently).
TEST_F(RulesModuleTest, OccupationDaysAnswerAsTheCxxFunctionForEveryDateForm) {
  SCalcOverdue* calculator = CSingletonT<SCalcOverdue>::instance();
  // The first text is what the script writes, the second what the C++ function is given:
  // "2024-09-26" must count as "20240926" does.
  const std::pair<const char*, const char*> dates[] = {{"20240926", "20240926"},
                                                       {"2024-09-26", "20240926"},
                                                       {"20240927", "20240927"},
                                                       {"2024-10-08", "20241008"},
                                                       {"", ""}};
  for (const auto& [market, code] : instrumentsOfTheDetailsFile()) {
    for (const auto& [written, meant] : dates) {
      const std::string expected = text(calculator->getCapOccupationDaysBycode(market, code, meant));
      EXPECT_EQ(call("getCapOccupationDaysBycode", {Arg::of(market), Arg::of(code), Arg::of(written)}), expected)
          << market << " " << code << " " << written;
      // Today has no form as a number, and std::stoi would throw on the empty text.
      if (*meant == '\0') continue;
      EXPECT_EQ(call("getCapOccupationDaysBycode", {Arg::of(market), Arg::of(code), Arg::of(std::stoi(meant))}),
                expected)
          << market << " " << code << " " << meant << " as a number";
    }
  }
  // A fixed answer, so that the module and the C++ function cannot drift together unnoticed. It
  // agrees with the calendar: from 30 September, the next trade date, to 8 October, the first
  // after the National Day closure, is 8 days.
  EXPECT_EQ(call("getCapOccupationDaysBycode", {Arg::of("SH"), Arg::of("204001"), Arg::of("2024-09-27")}), "8");
  EXPECT_EQ(call("getCapOccupationDaysBycode", {Arg::of("SH"), Arg::of("204001"), Arg::of(20240927)}), "8");
  // Some fail by their form, such as the month without its zero, the slashes or the leading space.
  // 20240230 and 20241301 have eight digits but name no day of the calendar.
  for (const char* date : {"2024", "20240230", "2024x927", "20241301", "2024-9-26", "2024/09/26", " 20240926"}) {
    std::string expected;
    // On failure parseDateText writes its message into expected, and the module must pass on that
    // message with its function name in front.
    ASSERT_FALSE(parseDateText(date, &expected)) << date;
    EXPECT_NE(expected.find(date), std::string::npos) << expected;
    // The whole text is compared: the function is called straight from C++, so no chunk name and
    // line stand before the message.
    EXPECT_EQ(call("getCapOccupationDaysBycode", {Arg::of("SH"), Arg::of("204001"), Arg::of(date)}),
              "error: getCapOccupationDaysBycode: " + expected);
  }
}

TEST_F(RulesModuleTest, Utf8ConvertsAsTheGbkHelperAndRefusesWhatIsNotGbk) {
  std::vector<std::string> texts = {"", "plain", kUnitWordPortion, kUnitWordPiece, kUnitWordLot, kUnitWordShare};
  // Operation names are GBK as well, and a number with no operation adds whatever text
  // operationValueToString gives for it.
  for (int op = 0; op <= 1044; ++op) texts.push_back(operationValueToString(op));
  for (const std::string& gbk : texts) {
    std::string utf8;
    ASSERT_TRUE(utils::gbkToUtf8(gbk, utf8));
    EXPECT_EQ(call("utf8", {Arg::of(gbk)}), utf8);
  }
  // Lua reads \255 as a decimal escape, so the script passes the same two bytes as "\xff\xff"
  // below. Text that cannot be converted raises no error: the results are nil and the helper's
  // message.
  ASSERT_EQ(luaL_dostring(L, "return tt.utf8('\\255\\255')"), 0);
  std::string error;
  std::string unused;
  ASSERT_FALSE(utils::gbkToUtf8("\xff\xff", unused, &error));
  EXPECT_TRUE(lua_isnil(L, 1));
  EXPECT_EQ(std::string(lua_tostring(L, 2)), error);
}

TEST_F(RulesModuleTest, LoadDataNeverReplacesTheDataOfTheProcess) {
  // A refusal is returned as nil and a message, not raised, so the chunk itself succeeds. The
  // folder is a good one; the refusal comes from the data centre that SetUpTestSuite registered.
  ASSERT_EQ(luaL_dostring(L, "return tt.loadData('" TTSERVICE_DATA_DIR "')"), 0);
  EXPECT_TRUE(lua_isnil(L, 1));
  EXPECT_EQ(std::string(lua_tostring(L, 2)), "the host registered a data centre of its own; they are not replaced");
}

TEST_F(RulesModuleTest, OperationConstantsAreTheEnumerators) {
  const std::pair<const char*, int> samples[] = {
      {"OPT_OPEN_LONG", OPT_OPEN_LONG},
      {"OPT_BUY", OPT_BUY},
      {"OPT_PLEDGE_OUT", OPT_PLEDGE_OUT},
      {"OPT_GOLD_NEUTRAL_DELIVER", OPT_GOLD_NEUTRAL_DELIVER},
      {"OPT_TRANSFER_FUNDS_IN", OPT_TRANSFER_FUNDS_IN},
      {"OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_SELL", OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_SELL}};
  for (const auto& [name, value] : samples) {
    ASSERT_EQ(luaL_dostring(L, (std::string("return tt.") + name).c_str()), 0);
    EXPECT_EQ(lua_tointeger(L, -1), value) << name;
    lua_settop(L, 0);
  }
  // Every operation with a name has its constant, and only those.
  ASSERT_EQ(luaL_dostring(L,
                          "local n = 0 for k, v in pairs(tt) do "
                          "if k:find('^OPT_') then assert(type(v) == 'number') n = n + 1 end end return n"),
            0);
  // This number has to change whenever an operation with a constant is added or removed.
  EXPECT_EQ(lua_tointeger(L, -1), 100);
}

// The strategy example, run as the tool runs it under --now 20240927, with
// print and log caught.
TEST_F(RulesModuleTest, StrategyExampleReadsTheRulesOfTheLoadedData) {
  const char* chunk =
      "arg, LLV_INFO = {}, 2 local lines = {} os.date = function() return '20240927' end "
      "print = function(text) lines[#lines + 1] = text end "
      "log = function(level, text) lines[#lines + 1] = 'log ' .. level .. ' ' .. text end "
      "dofile('" TTSERVICE_EXAMPLES_DIR "/strategy.lua') return table.concat(lines, '\\n') .. '\\n'";
  ASSERT_EQ(luaL_dostring(L, chunk), 0) << lua_tostring(L, -1);
  const std::string out = lua_tostring(L, -1);
  std::string unitWord;
  // C++ holds the unit word in GBK while the script's output carries it in UTF-8, so it is
  // converted before the comparison.
  ASSERT_TRUE(utils::gbkToUtf8(getStockUnit("SH", "204001"), unitWord));
  // The numbers can be checked by hand. 63 counts 27 September itself: 2 dates in September, 18 in
  // October, 21 in November and 22 in December. For 250 dates ahead, 62 remain in 2024 after that
  // day, and the 188th of 2025 is 15 October. The 2 after log is the LLV_INFO set in the chunk.
  for (const std::string& line :
       {std::string("SH 204001"), "  board lot     " + text(getStockTradeUnit("SH", "204001")),
        "  unit word     " + unitWord, std::string("  repo days     8 (done 20240927)"),
        std::string("next trade date    20240930"), std::string("trade dates left   63"),
        std::string("in 250 trade dates 20251015"), std::string("log 2 5 instruments checked for 20240927")}) {
    // The newline is part of the search, so a longer value such as 630 would not pass for 63.
    EXPECT_NE(out.find(line + "\n"), std::string::npos) << line << "\nin:\n" << out;
  }
}

TEST_F(RulesModuleTest, WrongArgumentsRaiseAnErrorNamingFunctionAndArgument) {
  // The types are strict, without Lua's usual conversion between strings and numbers: '1002' is no
  // integer and 1 is no string. 2^40 is whole but too large for an int. The call through the local
  // f shows that the name in the message is the module's own and not the caller's variable.
  const struct {
    const char* chunk;
    const char* message;
  } cases[] = {
      {"tt.isSHMarket()", "isSHMarket: argument #1 (market) must be a string, got no value"},
      {"tt.isSHMarket(1)", "isSHMarket: argument #1 (market) must be a string, got number"},
      {"tt.isInnovateCode('SH')", "isInnovateCode: argument #2 (code) must be a string, got no value"},
      {"tt.isTypedStock('1002', 'SH', '600000')", "isTypedStock: argument #1 (type) must be an integer, got string"},
      {"tt.isTypedStock(1.5, 'SH', '600000')", "isTypedStock: argument #1 (type) must be an integer, got number"},
      {"tt.isTypedStock(1002, 'SH', '600000', 7)", "isTypedStock: argument #4 (name) must be a string, got number"},
      {"tt.getTradeMinUnit('SH', '600000')", "getTradeMinUnit: argument #3 (op) must be an integer, got no value"},
      {"tt.getTradeMinUnit('SH', '600000', 2^40)", "getTradeMinUnit: argument #3 (op) must be an integer"},
      {"tt.getUiMinUnit('SH', '600000', 1)", "getUiMinUnit: argument #3 (lotFlag) must be a boolean, got number"},
      {"tt.operationValueToString({})", "operationValueToString: argument #1 (op) must be an integer, got table"},
      {"tt.getCapOccupationDaysBycode('SH', '204001')",
       "getCapOccupationDaysBycode: argument #3 (tradeDate) must be a date (YYYYMMDD or YYYY-MM-DD, or a number "
       "YYYYMMDD), got no value"},
      {"tt.isSpecifiedValue('600000', 0, '66')",
       "isSpecifiedValue: argument #3 (character) must be a string of one byte, got string"},
      {"tt.isValueInRange(1, 2)", "isValueInRange: argument #2 (range) must be a table, got number"},
      {"tt.isValueInRange(1, {m_nMinType = 'x'})",
       "isValueInRange: argument #2 (m_nMinType) must be an integer, got string"},
      {"local f = tt.getStockUnit f(nil, '1')", "getStockUnit: argument #1 (market) must be a string, got nil"},
      {"tt.utf8(1)", "utf8: argument #1 (text) must be a string, got number"},
      {"tt.loadData()", "loadData: argument #1 (dir) must be a string, got no value"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(luaL_dostring(L, c.chunk), 0) << c.chunk;
    const std::string message = lua_tostring(L, -1);
    // Searched for and not compared whole, because these calls come from a chunk and Lua puts the
    // chunk's name and line before the message.
    EXPECT_NE(message.find(c.message), std::string::npos) << c.chunk << "\n  gave: " << message;
    lua_settop(L, 0);
  }
}

}  // namespace
}  // namespace ttservice
