#ifndef TTSERVICE_PLATFORM_UTILS_SRC_LAST_CODE_LOOKUP_H_
#define TTSERVICE_PLATFORM_UTILS_SRC_LAST_CODE_LOOKUP_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace ttservice {

// What one thread's last lookup of a whole code found: the stock types of
// the code under a market. Several callers ask about the same record in
// turn (its types, then its repo term), of the same table. Kept by the
// table's identifier, so that a lookup in another table, or in the same
// registry after a change, looks again. Texts too long for the buffers, and
// codes of more types than it holds, are never kept.
class LastCodeLookup {
 public:
  static constexpr std::size_t kMostTypes = 32;

  bool is(std::uint64_t tableId, const std::string& market, const std::string& code) const {
    return tableId_ == tableId && same(market_, marketSize_, market) && same(code_, codeSize_, code);
  }

  // Starts keeping a lookup (forgetting the last); false when its texts do
  // not fit.
  bool start(const std::string& market, const std::string& code) {
    tableId_ = 0;
    if (market.size() > sizeof market_ || code.size() > sizeof code_) return false;
    marketSize_ = static_cast<std::uint8_t>(market.copy(market_, sizeof market_));
    codeSize_ = static_cast<std::uint8_t>(code.copy(code_, sizeof code_));
    count_ = 0;
    full_ = false;
    return true;
  }
  // Ends it: from now on `is` finds it.
  void finish(std::uint64_t tableId) {
    if (!full_) tableId_ = tableId;
  }

  void keepType(int type) {
    if (count_ == kMostTypes) {
      full_ = true;
      return;
    }
    types_[count_++] = type;
  }
  std::size_t typeCount() const { return count_; }
  int type(std::size_t i) const { return types_[i]; }

 private:
  static bool same(const char* kept, std::size_t size, const std::string& text) {
    if (size != text.size()) return false;
    for (std::size_t i = 0; i < size; ++i) {
      if (kept[i] != text[i]) return false;
    }
    return true;
  }

  std::uint64_t tableId_ = 0;  // 0: nothing kept
  std::uint8_t marketSize_ = 0;
  std::uint8_t codeSize_ = 0;
  std::uint8_t count_ = 0;
  bool full_ = false;
  char market_[14] = {};
  char code_[32] = {};
  int types_[kMostTypes] = {};
};

}  // namespace ttservice

#endif  // TTSERVICE_PLATFORM_UTILS_SRC_LAST_CODE_LOOKUP_H_
