/*
 * Answers which named market, contract and stock-group tests hold for an instrument, by walking
 * two constant tables that pair a name with a test. A shared loop hands market and code to each
 * row's function, except for the futures option rows, which are read from a single
 * futureOptionCodeBits result. The names handed out are pointers to string literals in the tables,
 * so they stay valid for the whole run. The market rows alone also decide whether a market is
 * known.
 */
#include "answers/instrument_families.h"

#include <cstdint>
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
  kAnyOption,       // any exchange's futures option code
};

// A named test of a market code and an instrument code.
struct NamedTest {
  const char* name;
  bool (*holds)(const std::string& market, const std::string& code);
  TestRole role;
  // The any-option row leaves this at -1, which must not reach the shift in holding: shifting by a
  // negative count is undefined.
  int optionBit = -1;  // kExchangeOption: its bit of futureOptionCodeBits
};

// The # operator turns the function's name into the reported name, so renaming a library test
// changes the output. The lambda captures nothing, which is what lets it convert to the plain
// function pointer in NamedTest.
#define TTBASE_MARKET_TEST(fn)                                                                       \
  {                                                                                                  \
#fn, [](const std::string& market, const std::string&) { return fn(market); }, TestRole::kMarket \
  }
#define TTBASE_CONTRACT_TEST(fn)                                                                                  \
  {                                                                                                               \
#fn, [](const std::string& market, const std::string& code) { return fn(market, code); }, TestRole::kContract \
  }
#define TTBASE_CODE_TEST(fn, role, bit)                                                  \
  {                                                                                      \
#fn, [](const std::string&, const std::string& code) { return fn(code); }, role, bit \
  }

// Row order is output order, since holding appends names as it meets them. The bit numbers 0 to 4
// must agree with the bits futureOptionCodeBits sets for the same exchanges.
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
    TTBASE_CODE_TEST(isCZCEOptionCode, TestRole::kExchangeOption, 0),
    TTBASE_CODE_TEST(isDCEOptionCode, TestRole::kExchangeOption, 1),
    TTBASE_CODE_TEST(isSHFEOptionCode, TestRole::kExchangeOption, 2),
    TTBASE_CODE_TEST(isCFFEXOptionCode, TestRole::kExchangeOption, 3),
    TTBASE_CODE_TEST(isINEOptionCode, TestRole::kExchangeOption, 4),
    TTBASE_CODE_TEST(isFutureOptionCode, TestRole::kAnyOption, -1),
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
void holding(const NamedTest (&tests)[N], const std::string& market, const std::string& code,
             std::vector<const char*>& names) {
  // Clearing first lets a caller pass the same vector for many instruments without names of the
  // last one staying behind.
  names.clear();
  // The option tests are answered together, each registry question asked once.
  std::uint32_t optionBits = 0;
  bool optionsAsked = false;
  for (const NamedTest& test : tests) {
    bool holds = false;
    if (test.role == TestRole::kExchangeOption || test.role == TestRole::kAnyOption) {
      if (!optionsAsked) optionBits = futureOptionCodeBits(code);
      optionsAsked = true;
      // With optionBits 4 (binary 100) the row of bit 2 holds, as 4 >> 2 & 1 is 1, and the row of
      // bit 1 does not, as 4 >> 1 & 1 is 0. The any-option row holds because the bits are not 0.
      holds = test.role == TestRole::kAnyOption ? optionBits != 0 : (optionBits >> test.optionBit & 1U) != 0;
    } else {
      holds = test.holds(market, code);
    }
    if (holds) names.push_back(test.name);
  }
}

}  // namespace

void instrumentFamilies(const std::string& market, const std::string& code, std::vector<const char*>& names) {
  holding(kFamilyTests, market, code, names);
}

bool isKnownMarket(const std::string& market) {
  for (const NamedTest& test : kFamilyTests) {
    // Rows of the other roles are skipped because they read the code, and there is none here. The
    // market lambdas ignore that argument, so the empty string has no influence.
    if (test.role == TestRole::kMarket && test.holds(market, std::string())) return true;
  }
  return false;
}

void instrumentGroups(const std::vector<int>& types, std::vector<const char*>& names) {
  names.clear();
  for (const auto& [name, group] : kGroups) {
    if (isOfStockGroup(group, types)) names.push_back(name);
  }
}

}  // namespace ttbase_tool
