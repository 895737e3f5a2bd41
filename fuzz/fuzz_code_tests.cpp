// Market families and special code tests on arbitrary market and code texts.
#include "fuzz_input.h"
#include "ttservice/code_tests.h"
#include "ttservice/market_family.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ttservice;
  const auto [market, code] = fuzzing::splitAtNul(fuzzing::asText(data, size));
  // The code's first byte doubles as the position, -128 to 127, so negative positions and ones
  // past the end are tried too: 0xFF gives -1.
  const int position = code.empty() ? 0 : static_cast<signed char>(code[0]);
  const char character = code.size() > 1 ? code[1] : '1';
  // Results are dropped: with no oracle here, only a crash, an escaping exception or a sanitizer
  // report fails the run.
  isSpecifiedValue(code, position, character);
  isFtOptionInstrument(code);
  isGoldDeferredContract(market, code);
  isGoldSpotContract(market, code);
  isDCESPCombination(market, code);
  isDCESPCCombination(market, code);
  isCZCESPDCombination(market, code);
  isFutureMarket(market);
  isForeignFutureMarket(market);
  isOverseasMarket(market);
  return 0;
}
