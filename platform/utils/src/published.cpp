#include "ttutils/published.h"

namespace ttservice {

// Out of line, so that every shared object that instantiates Published<T>
// draws from this one counter.
std::uint64_t publishedId() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace ttservice
