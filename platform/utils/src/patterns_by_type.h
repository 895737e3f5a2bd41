#ifndef TTSERVICE_PLATFORM_UTILS_SRC_PATTERNS_BY_TYPE_H_
#define TTSERVICE_PLATFORM_UTILS_SRC_PATTERNS_BY_TYPE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ttservice {

// The code patterns of each registry type of one market. A question finds its
// type by hashing it into a power-of-two table, kept at most half full: no
// division and no branchy search, mostly one probe.
class PatternsByType {
 public:
  // The patterns of `type`, or null.
  const std::vector<std::string_view>* find(int type) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = slotOf(type, slots_.size());; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.list == kEmpty) return nullptr;
      if (slot.type == type) return &lists_[slot.list];
    }
  }

  void add(int type, std::string_view pattern) { lists_[listOf(type)].push_back(pattern); }

  // Calls `visit(type, patterns)` for every type that has patterns.
  template <typename Visit>
  void forEach(Visit&& visit) const {
    for (std::size_t list = 0; list < lists_.size(); ++list) visit(typeOfList_[list], lists_[list]);
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  struct Slot {
    int type = 0;
    std::uint32_t list = kEmpty;
  };

  static std::size_t slotOf(int type, std::size_t size) {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(type) * 0x9E3779B1u) >> 8) & (size - 1);
  }

  // The list of `type`, made when it has none yet.
  std::uint32_t listOf(int type) {
    if (const std::vector<std::string_view>* found = find(type)) {
      return static_cast<std::uint32_t>(found - lists_.data());
    }
    if ((lists_.size() + 1) * 2 > slots_.size()) grow();
    const auto list = static_cast<std::uint32_t>(lists_.size());
    lists_.emplace_back();
    typeOfList_.push_back(type);
    place(Slot{type, list});
    return list;
  }

  void grow() {
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.list != kEmpty) place(slot);
    }
  }

  void place(const Slot& slot) {
    std::size_t i = slotOf(slot.type, slots_.size());
    while (slots_[i].list != kEmpty) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = slot;
  }

  std::vector<Slot> slots_;
  std::vector<std::vector<std::string_view>> lists_;
  std::vector<int> typeOfList_;  // beside lists_
};

}  // namespace ttservice

#endif  // TTSERVICE_PLATFORM_UTILS_SRC_PATTERNS_BY_TYPE_H_
