/*
 * Draws one value from the fuzz input and stores it in a record field, for targets that check
 * getters or build record graphs. A length is drawn first, then the kind, then the contents, so
 * reordering the draws changes what a saved input means.
 */
#ifndef TTSERVICE_FUZZ_RECORD_INPUT_H_
#define TTSERVICE_FUZZ_RECORD_INPUT_H_

// Turns fuzz input into record values, read with fuzzing::ByteReader.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "byte_reader.h"
#include "ttrecord/i_data.h"

namespace fuzzing {

// A value of the kind the next byte picks (EDT_BOOL to EDT_VSTRING, no
// records), stored into `record` under `fieldId`.
inline void storeScalarOrList(ByteReader& in, ttservice::IData& record, int fieldId) {
  using namespace ttservice;
  // Drawn for scalars too, which ignore it; 0 to 3 elements, so empty lists occur.
  const std::size_t count = in.choice(4);
  switch (in.choice(10)) {
    // Without the cast the masked byte is an int and would be stored as a number, not a bool.
    case 0: record.setData(fieldId, static_cast<bool>(in.byte() & 1)); break;
    case 1: record.setData(fieldId, in.raw<std::int32_t>()); break;
    case 2: record.setData(fieldId, in.raw<std::int64_t>()); break;
    // Raw bits can also form NaN or an infinity.
    case 3: record.setData(fieldId, in.raw<double>()); break;
    case 4: record.setData(fieldId, in.text()); break;
    case 5: {
      std::vector<bool> list;
      for (std::size_t i = 0; i < count; ++i) list.push_back(in.byte() & 1);
      record.setData(fieldId, list);
      break;
    }
    case 6: {
      std::vector<int> list;
      for (std::size_t i = 0; i < count; ++i) list.push_back(in.raw<std::int32_t>());
      record.setData(fieldId, list);
      break;
    }
    case 7: {
      std::vector<std::int64_t> list;
      for (std::size_t i = 0; i < count; ++i) list.push_back(in.raw<std::int64_t>());
      record.setData(fieldId, list);
      break;
    }
    case 8: {
      std::vector<double> list;
      for (std::size_t i = 0; i < count; ++i) list.push_back(in.raw<double>());
      record.setData(fieldId, list);
      break;
    }
    // Only 9 is left for this branch; with a count of 2 it stores two texts.
    default: {
      std::vector<std::string> list;
      for (std::size_t i = 0; i < count; ++i) list.push_back(in.text());
      record.setData(fieldId, list);
      break;
    }
  }
}

}  // namespace fuzzing

#endif  // TTSERVICE_FUZZ_RECORD_INPUT_H_
