#ifndef TTSERVICE_SERVICES_DATACENTER_SRC_OWN_LINES_H_
#define TTSERVICE_SERVICES_DATACENTER_SRC_OWN_LINES_H_

#include <cstddef>
#include <new>
#include <utility>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ttinstrument/instrument_detail.h"

namespace ttservice {

// Whole pairs of cache lines for each allocation (adjacent-line prefetching
// moves lines in pairs): what lives there shares its lines with nothing
// allocated by anyone else.
constexpr std::size_t kOwnLinesBytes = 128;

template <typename T>
struct OwnLinesAllocator {
  using value_type = T;
  OwnLinesAllocator() = default;
  template <typename U>
  OwnLinesAllocator(const OwnLinesAllocator<U>&) {}  // NOLINT(google-explicit-constructor): allocators rebind
  static std::size_t bytes(std::size_t n) {
    return (n * sizeof(T) + kOwnLinesBytes - 1) / kOwnLinesBytes * kOwnLinesBytes;
  }
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(bytes(n), std::align_val_t(kOwnLinesBytes))); }
  void deallocate(T* p, std::size_t) { ::operator delete(p, std::align_val_t(kOwnLinesBytes)); }
  template <typename U>
  bool operator==(const OwnLinesAllocator<U>&) const {
    return true;
  }
  template <typename U>
  bool operator!=(const OwnLinesAllocator<U>&) const {
    return false;
  }
};

// A detail and its shared count together on lines of their own: a thread
// that copies its pointer writes no line that holds another instrument.
template <typename Detail>
boost::shared_ptr<InstrumentDetail> makeDetailOnOwnLines(Detail&& detail) {
  return boost::allocate_shared<InstrumentDetail>(OwnLinesAllocator<InstrumentDetail>(), std::forward<Detail>(detail));
}

}  // namespace ttservice

#endif  // TTSERVICE_SERVICES_DATACENTER_SRC_OWN_LINES_H_
