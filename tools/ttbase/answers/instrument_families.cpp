#include "answers/instrument_families.h"

#include <utility>

#include "ttservice/market_family.h"
#include "ttservice/stock_groups.h"

namespace ttbase_tool {
namespace {

using namespace ttservice;

// What a test is among the others.
enum class TestRole {
  kMarket,          // a market family: the code is not read
  kContract,        // of the market and the code
  kExchangeOption,  // one exchange's futures option code
  kAnyOption,       // any exchange's: by definition any of the kExchangeOption tests
};

// A named test of a market code and an instrument code.
struct NamedTest {
  const char* name;
  bool (*holds)(const std::string& market, const std::string& code);
  TestRole role;
};

#define TTBASE_MARKET_TEST(fn)                                                          \
  {                                                                                     \
#fn, [](const std::string& market, const std::string&) { return fn(market); }, TestRole::kMarket \
  }
#define TTBASE_CONTRACT_TEST(fn)                                                                    \
  {                                                                                                 \
#fn, [](const std::string& market, const std::string& code) { return fn(market, code); }, TestRole::kContract \
  }
#define TTBASE_CODE_TEST(fn, role)                                                  \
  {                                                                                 \
#fn, [](const std::string&, const std::string& code) { return fn(code); }, role \
  }

const NamedTest kFamilyTests[] = {
    TTBASE_MARKET_TEST(isSHMarket),
    TTBASE_MARKET_TEST(isSZMarket),
    TTBASE_MARKET_TEST(isStockMarket),
    TTBASE_MARKET_TEST(isSHFEMarket),
    TTBASE_MARKET_TEST(isDCEMarket),
    TTBASE_MARKET_TEST(isCZCEMarket),
    TTBASE_MARKET_TEST(isCFFEXMarket),
    TTBASE_MARKET_TEST(isINEMarket),
    TTBASE_MARKET_TEST(isCommodityFutureMarket),
    TTBASE_MARKET_TEST(isFutureMarket),
    TTBASE_MARKET_TEST(isCommodityFutureExchange),
    TTBASE_MARKET_TEST(isFutureExchange),
    TTBASE_MARKET_TEST(isStockOptionMarket),
    TTBASE_MARKET_TEST(isNEEQMarket),
    TTBASE_MARKET_TEST(isHGTMarket),
    TTBASE_MARKET_TEST(isSGTMarket),
    TTBASE_MARKET_TEST(isGoldMarket),
    TTBASE_MARKET_TEST(isBankMarket),
    TTBASE_MARKET_TEST(isOTCMarket),
    TTBASE_MARKET_TEST(isOFMarket),
    TTBASE_MARKET_TEST(isUSStockMarket),
    TTBASE_MARKET_TEST(isSGXGlobexMarket),
    TTBASE_MARKET_TEST(isOverseasMarket),
    TTBASE_MARKET_TEST(isForeignFutureMarket),
    TTBASE_CONTRACT_TEST(isGoldDeferredContract),
    TTBASE_CONTRACT_TEST(isGoldSpotContract),
    TTBASE_CONTRACT_TEST(isDCESPCombination),
    TTBASE_CONTRACT_TEST(isDCESPCCombination),
    TTBASE_CONTRACT_TEST(isCZCESPDCombination),
    TTBASE_CODE_TEST(isCZCEOptionCode, TestRole::kExchangeOption),
    TTBASE_CODE_TEST(isDCEOptionCode, TestRole::kExchangeOption),
    TTBASE_CODE_TEST(isSHFEOptionCode, TestRole::kExchangeOption),
    TTBASE_CODE_TEST(isCFFEXOptionCode, TestRole::kExchangeOption),
    TTBASE_CODE_TEST(isINEOptionCode, TestRole::kExchangeOption),
    TTBASE_CODE_TEST(isFutureOptionCode, TestRole::kAnyOption),
};

// The stock-group tests, by their names, over the record's types.
const std::pair<const char*, StockGroup> kGroups[] = {
    {"isInnovateCode", StockGroup::kInnovate},
    {"isCDRCode", StockGroup::kCDR},
    {"isTechBoardCDRCode", StockGroup::kTechBoardCDR},
    {"isHLTCDRCode", StockGroup::kHLTCDR},
};

#undef TTBASE_MARKET_TEST
#undef TTBASE_CONTRACT_TEST
#undef TTBASE_CODE_TEST

template <std::size_t N>
std::vector<std::string> holding(const NamedTest (&tests)[N], const std::string& market, const std::string& code) {
  std::vector<std::string> names;
  bool someExchangeOption = false;  // the registry is asked each option question once
  for (const NamedTest& test : tests) {
    const bool holds = test.role == TestRole::kAnyOption ? someExchangeOption : test.holds(market, code);
    if (holds && test.role == TestRole::kExchangeOption) someExchangeOption = true;
    if (holds) names.push_back(test.name);
  }
  return names;
}

}  // namespace

std::vector<std::string> instrumentFamilies(const std::string& market, const std::string& code) {
  return holding(kFamilyTests, market, code);
}

bool isKnownMarket(const std::string& market) {
  for (const NamedTest& test : kFamilyTests) {
    if (test.role == TestRole::kMarket && test.holds(market, std::string())) return true;
  }
  return false;
}

std::vector<std::string> instrumentGroups(const std::vector<int>& types) {
  std::vector<std::string> names;
  for (const auto& [name, group] : kGroups) {
    if (isOfStockGroup(group, types)) names.push_back(name);
  }
  return names;
}

}  // namespace ttbase_tool
