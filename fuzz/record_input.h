#ifndef TTSERVICE_FUZZ_RECORD_INPUT_H_
#define TTSERVICE_FUZZ_RECORD_INPUT_H_

// Turns fuzz input into record values: a reader that hands out the input's
// bytes as numbers, texts and choices, and never fails (past the end it
// hands out zeros and empty texts).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ttrecord/i_data.h"

namespace fuzzing {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool done() const { return offset_ >= size_; }

  std::uint8_t byte() { return done() ? 0 : data_[offset_++]; }
  // A choice among `count` alternatives (count > 0).
  std::size_t choice(std::size_t count) { return byte() % count; }

  template <class T>
  T raw() {
    T value{};
    const std::size_t n = std::min(sizeof(T), size_ - std::min(size_, offset_));
    std::memcpy(&value, data_ + offset_, n);
    offset_ += n;
    return value;
  }

  // A text of up to 255 bytes, any bytes at all.
  std::string text() {
    const std::size_t length = std::min<std::size_t>(byte(), size_ - std::min(size_, offset_));
    std::string out(reinterpret_cast<const char*>(data_ + offset_), length);
    offset_ += length;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// A value of the kind the next byte picks (EDT_BOOL to EDT_VSTRING, no
// records), stored into `record` under `fieldId`.
inline void storeScalarOrList(ByteReader& in, ttservice::IData& record, int fieldId) {
  using namespace ttservice;
  const std::size_t count = in.choice(4);
  switch (in.choice(10)) {
    case 0: record.setData(fieldId, static_cast<bool>(in.byte() & 1)); break;
    case 1: record.setData(fieldId, in.raw<std::int32_t>()); break;
    case 2: record.setData(fieldId, in.raw<std::int64_t>()); break;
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
