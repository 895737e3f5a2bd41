#include "fixed_data_center.h"

#include <cstddef>
#include <new>

#include <boost/make_shared.hpp>

namespace ttservice {
namespace {

// Whole cache lines (two, as adjacent-line prefetching pairs them) for each
// allocation: a detail and its reference count share their lines with
// nothing else, neither another detail's count nor the map's nodes that every
// lookup reads.
constexpr std::size_t kLine = 128;

template <typename T>
struct OwnLinesAllocator {
  using value_type = T;
  OwnLinesAllocator() = default;
  template <typename U>
  OwnLinesAllocator(const OwnLinesAllocator<U>&) {}
  static std::size_t bytes(std::size_t n) { return (n * sizeof(T) + kLine - 1) / kLine * kLine; }
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(bytes(n), std::align_val_t(kLine))); }
  void deallocate(T* p, std::size_t) { ::operator delete(p, std::align_val_t(kLine)); }
  template <typename U>
  bool operator==(const OwnLinesAllocator<U>&) const {
    return true;
  }
  template <typename U>
  bool operator!=(const OwnLinesAllocator<U>&) const {
    return false;
  }
};

}  // namespace

boost::shared_ptr<InstrumentDetail> FixedDataCenter::add(const std::string& market, const std::string& code) {
  auto detail = boost::allocate_shared<InstrumentDetail>(OwnLinesAllocator<InstrumentDetail>());
  detail->market = market;
  detail->code = code;
  details_[{market, code}] = detail;
  return detail;
}

boost::shared_ptr<InstrumentDetail> FixedDataCenter::getInstrumentDetail(std::string market, std::string code) {
  const auto found = details_.find(std::pair<std::string_view, std::string_view>(market, code));
  return found != details_.end() ? found->second : boost::shared_ptr<InstrumentDetail>();
}

}  // namespace ttservice
