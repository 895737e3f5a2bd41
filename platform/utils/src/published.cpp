#include "ttutils/published.h"

#include <vector>

namespace ttservice {

// Out of line, so that every shared object that instantiates Published<T>
// draws from this one counter.
std::uint64_t publishedId() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

namespace published_detail {
namespace {

// Every thread's record, pushed at the head and never unlinked.
std::atomic<ThreadSlots*> allThreadSlots{nullptr};

// The values handed over by publishes that some slot still held.
struct Retired {
  std::mutex mutex;
  std::vector<std::shared_ptr<const void>> values;  // guarded by mutex
};

Retired& retired() {
  // Never destroyed: threads may still free values while the process exits.
  static Retired* const instance = new Retired;
  return *instance;
}

ThreadSlots* takeRecord() {
  for (ThreadSlots* record = allThreadSlots.load(std::memory_order_acquire); record != nullptr; record = record->next) {
    bool expected = false;
    if (record->inUse.compare_exchange_strong(expected, true, std::memory_order_acquire)) return record;
  }
  auto* record = new ThreadSlots;
  record->inUse.store(true, std::memory_order_relaxed);
  ThreadSlots* head = allThreadSlots.load(std::memory_order_relaxed);
  do {
    record->next = head;
  } while (!allThreadSlots.compare_exchange_weak(head, record, std::memory_order_release, std::memory_order_relaxed));
  return record;
}

// Whether some slot announces `value`. A slot found holding it is asked to
// call reclaim when it lets go, then looked at again: a Pin that let go in
// between either sees the request or is seen gone.
bool held(const void* value) {
  bool found = false;
  for (ThreadSlots* record = allThreadSlots.load(std::memory_order_acquire); record != nullptr; record = record->next) {
    for (Slot& slot : record->slots) {
      if (slot.value.load(std::memory_order_seq_cst) != value) continue;
      slot.wanted.store(true, std::memory_order_seq_cst);
      if (slot.value.load(std::memory_order_seq_cst) == value) found = true;
    }
  }
  return found;
}

}  // namespace

ThreadSlots* takeThreadSlots() { return takeRecord(); }

void giveBackThreadSlots(ThreadSlots* record) { record->inUse.store(false, std::memory_order_release); }

std::size_t threadSlotRecords() {
  std::size_t count = 0;
  for (ThreadSlots* r = allThreadSlots.load(std::memory_order_acquire); r != nullptr; r = r->next) ++count;
  return count;
}

void retire(std::shared_ptr<const void> value) {
  if (!value) return;
  {
    std::lock_guard<std::mutex> lock(retired().mutex);
    retired().values.push_back(std::move(value));
  }
  reclaim();
}

void reclaim() {
  std::vector<std::shared_ptr<const void>> freed;
  {
    Retired& list = retired();
    std::lock_guard<std::mutex> lock(list.mutex);
    std::vector<std::shared_ptr<const void>>& values = list.values;
    // Order does not matter: a value no slot holds swaps with the last one.
    for (std::size_t i = 0; i < values.size();) {
      if (held(values[i].get())) {
        ++i;
        continue;
      }
      freed.push_back(std::move(values[i]));
      values[i] = std::move(values.back());
      values.pop_back();
    }
  }
  // The values' destructors run outside the lock: they may publish in turn.
}

}  // namespace published_detail
}  // namespace ttservice
