// The market families and the contract and code tests beside them, one
// Python function each; classify lists those that hold under the rules' own
// names, as the tool does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "columns.h"
#include "row_calls.h"
#include "ttservice/market_family.h"

namespace ttservice {
namespace python_module {
namespace {

// What a test reads, which is also the Python function's parameters.
enum class Reads { kMarket, kMarketAndCode, kCode };

// One row of the table behind all three Python entry points. holds takes both texts whatever the
// test reads, so that every test has one signature; reads tells Python which of them count.
struct FamilyTest {
  const char* pythonName;
  const char* ruleName;
  Reads reads;
  bool (*holds)(const std::string& market, const std::string& code);
  int optionBit = -1;  // a futures option test: its bit of futureOptionCodeBits, kAnyOption for any
};

// A marker, not a bit to shift by: familiesOf compares with it before shifting, so it must differ
// from the bits 0 to 4 used in the table.
constexpr int kAnyOption = static_cast<int>(kFutureOptionExchanges);

// The rule name is the function's own name turned into text, so the two cannot drift apart. The
// lambdas capture nothing, which lets them convert to the plain function pointer in holds.
#define TTSERVICE_MARKET_TEST(python, fn)                                                                 \
  {                                                                                                       \
    python, #fn, Reads::kMarket, [](const std::string& market, const std::string&) { return fn(market); } \
  }
#define TTSERVICE_CONTRACT_TEST(python, fn)                                                 \
  {                                                                                         \
    python, #fn, Reads::kMarketAndCode,                                                     \
        [](const std::string& market, const std::string& code) { return fn(market, code); } \
  }
// The bit must match the place futureOptionCodeBits gives the same exchange, because familiesOf
// reads that bit instead of calling fn, while familyTest does call fn. A wrong bit would make the
// two disagree.
#define TTSERVICE_OPTION_TEST(python, fn, bit)                                                           \
  {                                                                                                      \
    python, #fn, Reads::kCode, [](const std::string&, const std::string& code) { return fn(code); }, bit \
  }

// In the order the tool lists them.
const FamilyTest kFamilyTests[] = {
    TTSERVICE_MARKET_TEST("is_sh_market", isSHMarket),
    TTSERVICE_MARKET_TEST("is_sz_market", isSZMarket),
    TTSERVICE_MARKET_TEST("is_stock_market", isStockMarket),
    TTSERVICE_MARKET_TEST("is_shfe_market", isSHFEMarket),
    TTSERVICE_MARKET_TEST("is_dce_market", isDCEMarket),
    TTSERVICE_MARKET_TEST("is_czce_market", isCZCEMarket),
    TTSERVICE_MARKET_TEST("is_cffex_market", isCFFEXMarket),
    TTSERVICE_MARKET_TEST("is_ine_market", isINEMarket),
    TTSERVICE_MARKET_TEST("is_commodity_future_market", isCommodityFutureMarket),
    TTSERVICE_MARKET_TEST("is_future_market", isFutureMarket),
    TTSERVICE_MARKET_TEST("is_commodity_future_exchange", isCommodityFutureExchange),
    TTSERVICE_MARKET_TEST("is_future_exchange", isFutureExchange),
    TTSERVICE_MARKET_TEST("is_stock_option_market", isStockOptionMarket),
    TTSERVICE_MARKET_TEST("is_neeq_market", isNEEQMarket),
    TTSERVICE_MARKET_TEST("is_hgt_market", isHGTMarket),
    TTSERVICE_MARKET_TEST("is_sgt_market", isSGTMarket),
    TTSERVICE_MARKET_TEST("is_gold_market", isGoldMarket),
    TTSERVICE_MARKET_TEST("is_bank_market", isBankMarket),
    TTSERVICE_MARKET_TEST("is_otc_market", isOTCMarket),
    TTSERVICE_MARKET_TEST("is_of_market", isOFMarket),
    TTSERVICE_MARKET_TEST("is_us_stock_market", isUSStockMarket),
    TTSERVICE_MARKET_TEST("is_sgx_globex_market", isSGXGlobexMarket),
    TTSERVICE_MARKET_TEST("is_overseas_market", isOverseasMarket),
    TTSERVICE_MARKET_TEST("is_foreign_future_market", isForeignFutureMarket),
    TTSERVICE_CONTRACT_TEST("is_gold_deferred_contract", isGoldDeferredContract),
    TTSERVICE_CONTRACT_TEST("is_gold_spot_contract", isGoldSpotContract),
    TTSERVICE_CONTRACT_TEST("is_dce_sp_combination", isDCESPCombination),
    TTSERVICE_CONTRACT_TEST("is_dce_spc_combination", isDCESPCCombination),
    TTSERVICE_CONTRACT_TEST("is_czce_spd_combination", isCZCESPDCombination),
    TTSERVICE_OPTION_TEST("is_czce_option_code", isCZCEOptionCode, 0),
    TTSERVICE_OPTION_TEST("is_dce_option_code", isDCEOptionCode, 1),
    TTSERVICE_OPTION_TEST("is_shfe_option_code", isSHFEOptionCode, 2),
    TTSERVICE_OPTION_TEST("is_cffex_option_code", isCFFEXOptionCode, 3),
    TTSERVICE_OPTION_TEST("is_ine_option_code", isINEOptionCode, 4),
    TTSERVICE_OPTION_TEST("is_future_option_code", isFutureOptionCode, kAnyOption),
};
constexpr std::size_t kFamilyTestCount = sizeof kFamilyTests / sizeof kFamilyTests[0];

#undef TTSERVICE_MARKET_TEST
#undef TTSERVICE_CONTRACT_TEST
#undef TTSERVICE_OPTION_TEST

// The texts spell the parameter lists of the Python functions.
const char* readsName(Reads reads) {
  switch (reads) {
    case Reads::kMarket: return "market";
    case Reads::kMarketAndCode: return "market, code";
    case Reads::kCode: return "code";
  }
  return "";
}

// (Python name, rule name, parameters) of every test, by index.
py::list familyTests() {
  py::list tests;
  // A test's position in this list is the index familyTest takes, so both must walk the same table
  // in the same order.
  for (const FamilyTest& test : kFamilyTests) {
    tests.append(py::make_tuple(test.pythonName, test.ruleName, readsName(test.reads)));
  }
  return tests;
}

// Answers one test for a whole column, as one bool a row.
py::array familyTest(std::size_t index, const py::array& markets, const py::array& codes, std::size_t rows) {
  // The index comes from Python, so it is checked before the table is read.
  if (index >= kFamilyTestCount) throw py::index_error("no family test " + std::to_string(index));
  const FamilyTest& test = kFamilyTests[index];
  // Both columns are built even for a test that reads one of them, so the caller has to pass two
  // usable arrays each time.
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  auto out = newColumn<bool>(rows);
  bool* answers = out.mutable_data();
  // Each row writes its own slot and nothing else.
  answerRows(rows, [&](std::size_t row) { answers[row] = test.holds(market.at(row), code.at(row)); });
  return std::move(out);
}

// The rule names of the tests that hold, per row.
py::array families(const py::array& markets, const py::array& codes, std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  // Holds pointers to the table's string literals, which live as long as the program, so no name
  // is copied while the rows are answered.
  std::vector<std::vector<const char*>> answers(rows);
  answerRows(rows, [&](std::size_t row) { familiesOf(market.at(row), code.at(row), answers[row]); });
  return listArray(answers);
}

}  // namespace

// Replaces whatever names held, so a caller may reuse one vector from row to row. The names come
// out in table order; a market and code that pass no test leave it empty.
void familiesOf(const std::string& market, const std::string& code, std::vector<const char*>& names) {
  names.clear();
  // An optional rather than a plain 0, because 0 is a real answer: the code is no futures option.
  std::optional<std::uint32_t> optionBits;  // the option tests answered together, each question asked once
  for (const FamilyTest& test : kFamilyTests) {
    bool holds = false;
    if (test.optionBit < 0) {
      // Market and contract tests have optionBit -1 and are called directly.
      holds = test.holds(market, code);
    } else {
      if (!optionBits) optionBits = futureOptionCodeBits(code);
      // If only bit 1 is set, the value is 2: isDCEOptionCode holds as 2 >> 1 & 1 is 1,
      // isCZCEOptionCode does not as 2 >> 0 & 1 is 0, and isFutureOptionCode holds because the
      // value is not 0.
      holds = test.optionBit == kAnyOption ? *optionBits != 0 : (*optionBits >> test.optionBit & 1U) != 0;
    }
    if (holds) names.push_back(test.ruleName);
  }
}

void defineFamilyFunctions(py::module_& m) {
  using namespace pybind11::literals;
  // Python can read family_tests once and then call family_test by position; families answers all
  // the tests for each row in one call.
  m.def("family_tests", familyTests);
  m.def("family_test", familyTest, "index"_a, "markets"_a, "codes"_a, "rows"_a);
  m.def("families", families, "markets"_a, "codes"_a, "rows"_a);
}

}  // namespace python_module
}  // namespace ttservice
