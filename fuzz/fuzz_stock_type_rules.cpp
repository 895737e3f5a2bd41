// A registry rule file of arbitrary content, then a question for every code
// it names: loading either succeeds or refuses the file with a message.
#include <cstdlib>
#include <sstream>

#include "fuzz_input.h"
#include "ttutils/stock_type_center.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzzing::asText(data, size);
  ttservice::StockTypeCenter registry;
  const ttservice::TTError error = registry.load(fuzzing::writeInputFile(text, "stocktypes.csv"));
  if (!error.isSuccess() && error.errorMsg().empty()) std::abort();  // a refusal always says why
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    registry.isTypedStock(100040, "SH", line);
    registry.isTypedOptionStock(100050, "SFO", line);
  }
  return 0;
}
