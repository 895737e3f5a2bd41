#ifndef TTSERVICE_FUZZ_BYTE_READER_H_
#define TTSERVICE_FUZZ_BYTE_READER_H_

// A reader that hands out the fuzz input's bytes as numbers, texts and
// choices, and never fails (past the end it hands out zeros and empty texts).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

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

}  // namespace fuzzing

#endif  // TTSERVICE_FUZZ_BYTE_READER_H_
