// CSV text of arbitrary content: read to the end or stopped with a message,
// never a record of the wrong width, and never a crash.
#include <cstdlib>
#include <sstream>

#include "fuzz_input.h"
#include "ttdatacenter/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(fuzzing::asText(data, size));
  ttservice::CsvReader reader(in, "input.csv");
  if (!reader.readHeader()) {
    if (reader.error().rfind("input.csv:", 0) != 0) std::abort();  // a refusal always names the source
    return 0;
  }
  reader.unknownColumns({"market", "code", "name"});
  std::vector<std::string> fields;
  while (reader.next(fields)) {
    if (fields.size() != reader.columns().size()) std::abort();
  }
  if (!reader.error().empty() && reader.error().rfind("input.csv:", 0) != 0) std::abort();
  return 0;
}
