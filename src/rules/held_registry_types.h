#ifndef TTSERVICE_SRC_RULES_HELD_REGISTRY_TYPES_H_
#define TTSERVICE_SRC_RULES_HELD_REGISTRY_TYPES_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {

// The stock registry types one code belongs to under one market, from one
// lookup of the code: the rules then ask each type of a short list instead
// of the registry. A code of more types than the list holds is asked of the
// registry type by type, so that no answer is lost.
class HeldRegistryTypes {
 public:
  bool loaded() const { return loaded_; }

  // True when, loaded, the list surely does not hold `type`: the common
  // answer, told by one bit.
  bool surelyNot(int type) const { return loaded_ && !overflow_ && (filter_ & filterBit(type)) == 0; }

  void load(const std::string& market, const std::string& code) {
    loaded_ = true;
    CSingletonT<StockTypeCenter>::instance()->forEachStockTypeOf(
        market, code, [](int type, void* self) { static_cast<HeldRegistryTypes*>(self)->keep(type); }, this);
  }

  bool contains(int type, const std::string& market, const std::string& code) const {
    if (overflow_) return CSingletonT<StockTypeCenter>::instance()->isTypedStock(type, market, code);
    // Most questions are of types the code is not: one bit tells most of them.
    if ((filter_ & filterBit(type)) == 0) return false;
    for (std::size_t i = 0; i < count_; ++i) {
      if (types_[i] == type) return true;
    }
    return false;
  }

 private:
  static constexpr std::size_t kMost = 30;

  static std::uint64_t filterBit(int type) {
    return std::uint64_t{1} << ((static_cast<std::uint32_t>(type) * 0x9E3779B1u) >> 26);
  }

  void keep(int type) {
    for (std::size_t i = 0; i < count_; ++i) {
      if (types_[i] == type) return;
    }
    if (count_ == kMost) {
      overflow_ = true;
      return;
    }
    types_[count_++] = type;
    filter_ |= filterBit(type);
  }

  int types_[kMost];
  std::uint64_t filter_ = 0;  // a bit of each type kept
  std::uint8_t count_ = 0;
  bool loaded_ = false;
  bool overflow_ = false;
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_HELD_REGISTRY_TYPES_H_
