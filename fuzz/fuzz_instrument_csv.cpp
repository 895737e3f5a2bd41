// An instrument detail file of arbitrary content: loaded whole or refused.
#include <cstdlib>

#include "fuzz_input.h"
#include "ttdatacenter/memory_data_center.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ttservice::MemoryDataCenter center;
  const ttservice::TTError error = center.load(fuzzing::writeInputFile(fuzzing::asText(data, size), "details.csv"));
  if (!error.isSuccess() && !center.instrumentDetails().empty()) std::abort();  // a refused file loads nothing
  return 0;
}
