/*
 * Checks the predicates that sort market codes and contract codes into families. The market
 * predicates run over the codes of all families together, so a code accepted by the wrong family
 * shows up as well as one that is refused by its own. The gold and combination predicates take a
 * market and a contract code and are checked from rows of expected flags. The last tests use a
 * registry fixture whose `asked` log shows which type, market and code a future option predicate
 * looks up, and in which order.
 */
#include "ttservice/market_family.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stock_type_registry_fixture.h"

namespace ttservice {
namespace {

using MarketPredicate = bool (*)(const std::string&);

// One predicate with the complete list of codes it accepts. The name serves only the failure
// message.
struct Family {
  const char* name;
  MarketPredicate holds;
  std::vector<std::string> members;
};

// Holds SGX-A and SGX-B but not plain SGX, which belongs to isSGXGlobexMarket instead.
const std::vector<std::string> kForeignFutures = {
    "WP",   "HKIF", "LME",      "NYMEX",    "CBOT",   "NYBOT", "TOCOM", "MYX", "CME",   "IPE",      "COMEX",
    "ASX",  "DGCX", "EUREX",    "EURONEXT", "HKFE",   "HKMEX", "KCBT",  "KRX", "LIFFE", "LIFFE-US", "MDEX",
    "MGEX", "MX",   "NYBOT-OS", "OSE",      "OSE-OS", "SGX-A", "SGX-B", "TSE", "WCE",   "YSWP"};

const std::vector<Family>& families() {
  // Families overlap, and short and long spellings are not interchangeable: SF is a commodity
  // future market and a future market, but isFutureExchange takes only SHFE. INE is a future
  // market yet no commodity future market.
  static const std::vector<Family> all = {
      {"isSHMarket", isSHMarket, {"SH"}},
      {"isSZMarket", isSZMarket, {"SZ"}},
      {"isStockMarket", isStockMarket, {"SH", "SZ"}},
      {"isSHFEMarket", isSHFEMarket, {"SF", "SHFE"}},
      {"isDCEMarket", isDCEMarket, {"DF", "DCE"}},
      {"isCZCEMarket", isCZCEMarket, {"ZF", "CZCE"}},
      {"isCFFEXMarket", isCFFEXMarket, {"IF", "CFFEX"}},
      {"isINEMarket", isINEMarket, {"INE"}},
      {"isCommodityFutureMarket", isCommodityFutureMarket, {"DF", "DCE", "ZF", "CZCE", "SF", "SHFE"}},
      {"isFutureMarket", isFutureMarket, {"DF", "DCE", "ZF", "CZCE", "SF", "SHFE", "IF", "CFFEX", "INE"}},
      {"isCommodityFutureExchange", isCommodityFutureExchange, {"SHFE", "DCE", "CZCE"}},
      {"isFutureExchange", isFutureExchange, {"CFFEX", "SHFE", "DCE", "CZCE", "INE"}},
      {"isStockOptionMarket", isStockOptionMarket, {"SHO"}},
      {"isNEEQMarket", isNEEQMarket, {"NEEQ"}},
      {"isHGTMarket", isHGTMarket, {"HGT"}},
      {"isSGTMarket", isSGTMarket, {"SGT"}},
      {"isGoldMarket", isGoldMarket, {"SHGE"}},
      {"isBankMarket", isBankMarket, {"YHJ", "BANK"}},
      {"isOTCMarket", isOTCMarket, {"OTC"}},
      {"isOFMarket", isOFMarket, {"OF"}},
      {"isUSStockMarket", isUSStockMarket, {"NASDAQ", "NYSE"}},
      {"isSGXGlobexMarket", isSGXGlobexMarket, {"SGX", "GLOBEX"}},
      {"isOverseasMarket", isOverseasMarket, {"NASDAQ", "NYSE", "WP", "SGX", "GLOBEX"}},
      {"isForeignFutureMarket", isForeignFutureMarket, kForeignFutures},
  };
  return all;
}

// Every known code, plus spellings that must belong to no family.
std::vector<std::string> candidateCodes() {
  // Near misses that a prefix, case-blind or trimming comparison would let through: SHF is a piece
  // of SHFE, and "LIFFE-" lies between LIFFE and LIFFE-US.
  std::vector<std::string> codes = {"",    "sh",  "Sh",  "SH ", " SH", "SHA",  "S",     "shfe",   "SHF",
                                    "SFO", "DFO", "ZFO", "IFO", "HK",  "SGX ", "sgx-a", "LIFFE-", "NYBOT-"};
  // Codes that sit in several families are added several times, which only repeats a check.
  for (const Family& family : families()) codes.insert(codes.end(), family.members.begin(), family.members.end());
  return codes;
}

TEST(MarketFamilyTest, EachFamilyHoldsExactlyItsListedCodes) {
  for (const Family& family : families()) {
    for (const std::string& code : candidateCodes()) {
      // The expected answer comes from the family's own list, so a code added to a predicate must
      // be added to its list too. For isSZMarket, SH comes from another family and must be
      // refused.
      const bool listed = std::find(family.members.begin(), family.members.end(), code) != family.members.end();
      EXPECT_EQ(family.holds(code), listed) << family.name << "(\"" << code << "\")";
    }
  }
}

TEST(MarketFamilyTest, ForeignFuturesAreTheThirtyTwoListedCodes) {
  // Dropping a code from the list would also drop it from the candidates, and the test above could
  // not notice. The fixed size does.
  EXPECT_EQ(kForeignFutures.size(), 32u);
  EXPECT_TRUE(isForeignFutureMarket("SGX-A"));
  EXPECT_FALSE(isForeignFutureMarket("SGX"));
  EXPECT_FALSE(isForeignFutureMarket("GLOBEX"));
  // WP is in both families, so the two predicates do not exclude each other.
  EXPECT_TRUE(isOverseasMarket("WP") && isForeignFutureMarket("WP"));
}

// The five flags stand for the five predicates called on each row, so a row also states which of
// them must refuse the contract.
struct CodeCase {
  const char* market;
  const char* code;
  bool deferred, spot, sp, spc, spd;
};

TEST(MarketFamilyTest, GoldAndCombinationContracts) {
  // On SHGE the rows with (T+D) are deferred and the others spot, even the empty code and the
  // lower-case (t+d). A combination needs the long market name, its prefix followed by a blank,
  // and an '&': "SPC m2405&y2405" begins with SP but not with "SP ", so it is an SPC combination
  // and no SP one.
  const CodeCase cases[] = {
      // market   code                 deferred spot   sp     spc    spd
      {"SHGE", "Au(T+D)", true, false, false, false, false},
      {"SHGE", "mAu(T+D)", true, false, false, false, false},
      {"SHGE", "Au99.99", false, true, false, false, false},
      {"SHGE", "Au(t+d)", false, true, false, false, false},
      {"SHGE", "", false, true, false, false, false},
      {"shge", "Au(T+D)", false, false, false, false, false},
      {"SHFE", "Au(T+D)", false, false, false, false, false},
      {"DCE", "SP m2405&m2409", false, false, true, false, false},
      {"DCE", "SPC m2405&y2405", false, false, false, true, false},
      {"DCE", "SP m2405", false, false, false, false, false},
      {"DCE", "SPCm2405", false, false, false, false, false},
      {"DCE", "SP", false, false, false, false, false},
      {"DCE", "sp m2405&m2409", false, false, false, false, false},
      {"DF", "SP m2405&m2409", false, false, false, false, false},
      {"DF", "SPC m2405&y2405", false, false, false, false, false},
      {"CZCE", "SPD CF405&CF409", false, false, false, false, true},
      {"CZCE", "SPD CF405", false, false, false, false, false},
      {"ZF", "SPD CF405&CF409", false, false, false, false, false},
      {"DCE", "SPD CF405&CF409", false, false, false, false, false},
      {"CZCE", "SP CF405&CF409", false, false, false, false, false},
      {"", "", false, false, false, false, false},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(std::string(c.market) + " / " + c.code);
    EXPECT_EQ(isGoldDeferredContract(c.market, c.code), c.deferred);
    EXPECT_EQ(isGoldSpotContract(c.market, c.code), c.spot);
    EXPECT_EQ(isDCESPCombination(c.market, c.code), c.sp);
    EXPECT_EQ(isDCESPCCombination(c.market, c.code), c.spc);
    EXPECT_EQ(isCZCESPDCombination(c.market, c.code), c.spd);
  }
}

using testing_rules::RegistryQuestion;
using testing_rules::StockTypeRegistryFixture;

class FutureOptionCodeTest : public StockTypeRegistryFixture {};

TEST_F(FutureOptionCodeTest, EachPredicateAsksItsFixedTypeAndMarket) {
  struct Case {
    const char* name;
    MarketPredicate holds;
    int registryType;
    const char* market;
  };
  // INE has the same code for futures and options, while the other four markets use an option code
  // ending in O.
  const Case cases[] = {
      {"isCZCEOptionCode", isCZCEOptionCode, 100051, "ZFO"}, {"isDCEOptionCode", isDCEOptionCode, 100052, "DFO"},
      {"isSHFEOptionCode", isSHFEOptionCode, 100050, "SFO"}, {"isCFFEXOptionCode", isCFFEXOptionCode, 100053, "IFO"},
      {"isINEOptionCode", isINEOptionCode, 100058, "INE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rules and questions of the previous row must go, or the first check below could be answered
    // by them and the log would hold more than one question.
    registry().clear();
    asked.clear();
    EXPECT_FALSE(c.holds("X1"));
    EXPECT_EQ(asked, (std::vector<RegistryQuestion>{{true, c.registryType, c.market, "X1"}}));
    // A stock rule of the same type and market is not an option rule.
    registry().add(c.registryType, c.market, "X1");
    EXPECT_FALSE(c.holds("X1"));
    registry().addOption(c.registryType, c.market, "X1");
    EXPECT_TRUE(c.holds("X1"));
    EXPECT_TRUE(isFutureOptionCode("X1"));
  }
}

TEST_F(FutureOptionCodeTest, AnyOptionMarketAskedInOrderUntilTheFirstTrue) {
  EXPECT_FALSE(isFutureOptionCode("c1"));
  // With no rule registered no answer is true, so the whole chain of five is asked.
  EXPECT_EQ(askedTypes(), (std::vector<int>{100051, 100052, 100050, 100053, 100058}));

  registry().addOption(100050, "SFO", "c1");
  asked.clear();
  EXPECT_TRUE(isFutureOptionCode("c1"));
  // The rule sits at the third place of the chain, and the two markets after it are not asked.
  EXPECT_EQ(askedTypes(), (std::vector<int>{100051, 100052, 100050}));

  // A second rule at the first place shortens the search to a single question, although the
  // earlier rule still holds.
  registry().addOption(100051, "ZFO", "c1");
  asked.clear();
  EXPECT_TRUE(isFutureOptionCode("c1"));
  EXPECT_EQ(askedTypes(), (std::vector<int>{100051}));
}

TEST_F(FutureOptionCodeTest, RegisteredUnderAnotherMarketOrTypeIsNoOption) {
  registry().addOption(100051, "CZCE", "c1");  // the exchange, not its option market
  registry().addOption(100050, "ZFO", "c1");   // a type of another option market
  // The predicates ask for 100051 with ZFO and for 100050 with SFO, so each rule above matches
  // only half of a question.
  EXPECT_FALSE(isFutureOptionCode("c1"));
}

}  // namespace
}  // namespace ttservice
