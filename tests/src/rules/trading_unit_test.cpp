#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gbk_text.h"
#include "ttservice/trading_unit.h"
#include "units_fixture.h"

namespace {

using namespace ttservice;

// One instrument and the unit each rule list gives it.
struct MinUnitCase {
  const char* market;
  const char* code;
  int trade;        // getTradeMinUnit for every operation but the pledges
  int tradePledge;  // getTradeMinUnit for operations 30 and 31
  int uiLot;        // getUiMinUnit with the lot flag set
  int uiNoLot;      // getUiMinUnit with the lot flag cleared
};

// Rows are in the order of the rule lists; the comment names the step that
// answers (trade list / interface list).
const MinUnitCase kMinUnitCases[] = {
    {"SH", "T124", 10000, 10000, 10000, 10000},  // 1 / 1
    {"XX", "T124", 1, 1, 1, 1},                  // the rule is of "SH" only: 14 / 14
    {"SH", "BOTH", 10000, 10000, 10000, 10000},  // 1 wins over 2 and 4
    {"SH", "T126", 1000, 1000, 1000, 1000},      // 2 / 2
    {"SZ", "T126", 1000, 1000, 1000, 1000},      // 2 under "SH" whatever the caller's market
    {"XX", "T100017", 10, 10, 10, 10},           // 3 under "SZ" whatever the caller's market
    {"SZ", "T100016", 10, 1, 10, 1},             // 4; without lots 14
    {"SH", "T100016", 10, 10, 10, 1},            // 4: the pledge unit is of "SZ" only; without lots 14
    {"SH", "T142", 10, 10, 10, 10},              // 5 / 5
    {"SZ", "S1117", 10, 10, 100, 1},             // 5 by stock type 1117; the interface list goes on to 11
    {"SH", "T290", 500, 500, 500, 500},          // 6 / 6
    {"SH", "S1062", 1000, 1000, 1000, 1000},     // 7 / 7
    {"SZ", "S1062", 500, 500, 500, 500},         // 8 / 8
    {"SH", "T10040", 1, 1, 1, 1},                // 9 before 11
    {"SZ", "T167", 1, 1, 1, 1},                  // 9 before 11
    {"SH", "S1172", 200, 200, 1, 1},             // 10: 200 for orders, 1 for the interface
    {"SH", "600000", 100, 100, 100, 1},          // 11; the detail's unit is not read
    {"SZ", "000001", 100, 100, 100, 1},          // 11
    {"SH", "T157", 1, 1, 1, 1},                  // 11 does not hold: 14
    {"NEEQ", "430001", 1000, 1000, 1000, 1},     // 12
    {"HGT", "00700", 500, 500, 500, 500},        // 13 / 13 with the detail's unit
    {"SGT", "00005", 200, 200, 200, 200},        // 13 / 13
    {"HGT", "09999", 1, 1, 1, 1},                // 13 / 13 without a detail
    {"SHO", "10000001", 1, 1, 10000, 10000},     // 14 / 13: only the interface reads "SHO" details
    {"SHO", "10009999", 1, 1, 1, 1},             // 14 / 13 without a detail
    {"NASDAQ", "AAPL", 1, 1, 1, 1},              // 14 / 14
    {"", "", 1, 1, 1, 1},                        // 14 / 14
};

class TradingUnitTest : public UnitsFixture {};

TEST_F(TradingUnitTest, TradeMinUnitReadsTheOperationOnlyForPledges) {
  const EOperationType others[] = {OPT_OPEN_LONG,
                                   OPT_BUY,
                                   OPT_SELL,
                                   OPT_FUND_SPLIT,
                                   OPT_OPTION_BUY_OPEN,
                                   OPT_EXTENDED_AFTER_HOURS_FIXED_PRICE_SELL,
                                   static_cast<EOperationType>(54)};
  for (const MinUnitCase& c : kMinUnitCases) {
    for (EOperationType op : others) {
      EXPECT_EQ(getTradeMinUnit(c.market, c.code, op), c.trade) << c.market << "." << c.code << " op " << op;
    }
    for (EOperationType op : {OPT_PLEDGE_IN, OPT_PLEDGE_OUT}) {
      EXPECT_EQ(getTradeMinUnit(c.market, c.code, op), c.tradePledge) << c.market << "." << c.code << " op " << op;
    }
  }
}

TEST_F(TradingUnitTest, UiMinUnitAppliesBoardLotsOnlyWithTheLotFlag) {
  for (const MinUnitCase& c : kMinUnitCases) {
    EXPECT_EQ(getUiMinUnit(c.market, c.code, true), c.uiLot) << c.market << "." << c.code << " with lots";
    EXPECT_EQ(getUiMinUnit(c.market, c.code, false), c.uiNoLot) << c.market << "." << c.code << " without lots";
  }
}

TEST_F(TradingUnitTest, StockTradeUnitIsTheBoardLotOfHomeSecurities) {
  struct Case {
    const char* market;
    const char* code;
    int unit;
  };
  // clang-format off
  const Case cases[] = {
      {"SH", "600000", 100},  {"SZ", "000001", 100},  {"XX", "T159", 100},
      {"SH", "T124", 100},    {"SH", "S1172", 100},   // registry types outside the exclusions keep the lot
      {"SH", "T100016", 1},   {"SZ", "T126", 1},      {"SH", "T100017", 1},  {"SZ", "T142", 1},
      {"SH", "T100004", 1},   {"SZ", "T100013", 1},   {"SH", "T100024", 1},
      {"SZ", "T100018", 100},  // pieces for the unit word, yet a board lot here
      {"HGT", "00700", 500},  {"SGT", "00005", 200},  {"HGT", "09999", 1},
      {"SHO", "10000001", 1}, {"NEEQ", "430001", 1},  {"NASDAQ", "AAPL", 1}, {"", "", 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(getStockTradeUnit(c.market, c.code), c.unit) << c.market << "." << c.code;
  }
}

TEST_F(TradingUnitTest, StockTradeUnitExcludesStockOptionsEvenWhenTheyHoldTheLotType) {
  rule(159, "SHO", "10000001");
  EXPECT_EQ(getStockTradeUnit("SHO", "10000001"), 1);
  rule(159, "HGT", "00700");
  EXPECT_EQ(getStockTradeUnit("HGT", "00700"), 100);  // the board lot comes before the detail
}

TEST_F(TradingUnitTest, StockUnitWordsOnTheirInstruments) {
  struct Case {
    const char* market;
    const char* code;
    const char* word;  // UTF-8
  };
  const Case cases[] = {
      {"SZ", "T100013", "份"},
      {"SH", "T100004", "份"},
      {"SH", "T100024", "份"},
      {"SH", "FUNDBOND", "份"},  // a fund and a bond at once: the first row wins
      {"SHO", "FUNDOPT", "份"},
      {"SH", "T100016", "张"},
      {"SZ", "T126", "张"},
      {"SH", "T100017", "张"},
      {"SZ", "T142", "张"},
      {"SHO", "10000001", "张"},
      {"SZ", "T100018", "张"},
      {"SF", "cu2501", "手"},
      {"CFFEX", "IF2501", "手"},
      {"INE", "sc2501", "手"},
      {"SHGE", "Au(T+D)", "手"},
      {"GLOBEX", "ES", "手"},
      {"SGX", "CN", "手"},
      {"CME", "ES", "手"},
      {"LME", "CA", "手"},
      {"NASDAQ", "AAPL", "股"},
      {"", "", "股"},
      {"SH", "600000", "股"},
      {"HGT", "00700", "股"},
      {"NEEQ", "430001", "股"},
      {"SH", "T124", "股"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getStockUnit(c.market, c.code), toGbk(c.word)) << c.market << "." << c.code;
  }
}

TEST(UnitWords, NamedConstantsAreTheGbkWords) {
  EXPECT_EQ(std::string(kUnitWordPortion), toGbk("份"));
  EXPECT_EQ(std::string(kUnitWordPiece), toGbk("张"));
  EXPECT_EQ(std::string(kUnitWordLot), toGbk("手"));
  EXPECT_EQ(std::string(kUnitWordShare), toGbk("股"));
}

TEST_F(TradingUnitTest, WithoutADataCentreTheDetailRowsAnswerOne) {
  unregisterDataCenter();
  for (const char* market : {"HGT", "SGT", "SHO"}) {
    for (const char* code : {"00700", "00005", "10000001"}) {
      EXPECT_EQ(getTradeMinUnit(market, code, OPT_BUY), 1) << market << "." << code;
      EXPECT_EQ(getUiMinUnit(market, code, true), 1) << market << "." << code;
      EXPECT_EQ(getStockTradeUnit(market, code), 1) << market << "." << code;
    }
  }
  EXPECT_EQ(getTradeMinUnit("SH", "600000", OPT_BUY), 100);
}

TEST_F(TradingUnitTest, DetailUnitIsReturnedUnchanged) {
  detail("HGT", "00001", 0);
  detail("SGT", "00002", -5);
  EXPECT_EQ(getTradeMinUnit("HGT", "00001", OPT_BUY), 0);
  EXPECT_EQ(getUiMinUnit("SGT", "00002", false), -5);
  EXPECT_EQ(getStockTradeUnit("SGT", "00002"), -5);
}

// The registry questions a call asks, as "type@market".
class RegistryTrace {
 public:
  explicit RegistryTrace(StockTypeCenter& registry) : registry_(registry) {
    setStockTypeQueryObserver(registry_, [this](bool, int type, const std::string& market, const std::string&, bool) {
      asked_.push_back(std::to_string(type) + "@" + market);
    });
  }
  ~RegistryTrace() { setStockTypeQueryObserver(registry_, {}); }
  const std::vector<std::string>& asked() const { return asked_; }

 private:
  StockTypeCenter& registry_;
  std::vector<std::string> asked_;
};

TEST_F(TradingUnitTest, FirstRowThatHoldsStopsTheQuestions) {
  RegistryTrace trace(registry());
  getTradeMinUnit("SH", "T124", OPT_BUY);
  getUiMinUnit("SH", "T124", true);
  EXPECT_EQ(trace.asked(), (std::vector<std::string>{"124@SH", "124@SH"}));
}

TEST_F(TradingUnitTest, UnitWordAndBoardLotAskTheirAlternativesInOrder) {
  {
    RegistryTrace trace(registry());
    getStockUnit("SZ", "000001");
    EXPECT_EQ(trace.asked(), (std::vector<std::string>{"100013@SZ", "100004@SZ", "100024@SZ", "100016@SZ", "126@SH",
                                                       "100017@SZ", "142@SH", "100018@SZ"}));
  }
  {
    RegistryTrace trace(registry());
    getStockTradeUnit("SZ", "000001");  // a home market: registry type 159 is not asked
    EXPECT_EQ(trace.asked(), (std::vector<std::string>{"100016@SZ", "126@SH", "100017@SZ", "142@SH", "100004@SZ",
                                                       "100013@SZ", "100024@SZ"}));
  }
  {
    RegistryTrace trace(registry());
    getStockTradeUnit("NYSE", "IBM");
    EXPECT_EQ(trace.asked(), (std::vector<std::string>{"159@NYSE"}));
  }
}

TEST_F(TradingUnitTest, LotFlagIsLookedAtAfterTheRegistry) {
  // Step 4 of the interface list asks 100016 even with the flag cleared;
  // step 11 asks the market first, so other markets never ask 157.
  RegistryTrace trace(registry());
  getUiMinUnit("NEEQ", "430001", false);
  const std::vector<std::string>& asked = trace.asked();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "100016@NEEQ"), asked.end());
  EXPECT_EQ(std::find(asked.begin(), asked.end(), "157@NEEQ"), asked.end());
}

}  // namespace
