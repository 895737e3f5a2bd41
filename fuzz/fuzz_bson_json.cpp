// Arbitrary JSON text and raw bytes for the BSON document type: parsed or
// refused, and a parsed document renders back to JSON that parses again.
#include <cstdlib>
#include <stdexcept>

#include "fuzz_input.h"
#include "ttbson/bson_obj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzzing::asText(data, size);
  std::string error;
  const bson::BSONObj fromJson = bson::BSONObj::fromJson(text, &error);
  if (error.empty()) {
    std::string again;
    const bson::BSONObj reparsed = bson::BSONObj::fromJson(fromJson.jsonString(), &again);
    if (!again.empty() || reparsed.isEmpty() != fromJson.isEmpty()) std::abort();
  }
  try {
    const bson::BSONObj raw(data, size);
    (void)raw.jsonString();
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
