#include "ttutils/published.h"

#include <pthread.h>

#include <condition_variable>
#include <thread>
#include <utility>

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
struct RetiredList {
  std::mutex mutex;
  Retired* head = nullptr;  // guarded by mutex
};

RetiredList& makeRetiredList();

RetiredList& retired() {
  // Never destroyed: threads may still free values while the process exits.
  static RetiredList* const instance = &makeRetiredList();
  return *instance;
}

// Frees the values handed to it, on a thread of its own, started when first
// needed. Never destroyed: values may be handed over while the process exits.
struct Reaper {
  std::mutex mutex;
  std::condition_variable* wake = new std::condition_variable;  // a child of a fork makes its own
  Retired* head = nullptr;                                      // guarded by mutex
  bool running = false;                                         // guarded by mutex
};

Reaper& reaper() {
  static Reaper* const instance = new Reaper;
  return *instance;
}

[[noreturn]] void reap() {
  Reaper& r = reaper();
  for (;;) {
    Retired* freed = nullptr;
    {
      std::unique_lock<std::mutex> lock(r.mutex);
      r.wake->wait(lock, [&] { return r.head != nullptr; });
      freed = std::exchange(r.head, nullptr);
    }
    while (freed != nullptr) delete std::exchange(freed, freed->next);
  }
}

// Hands the chain `records` to the reaper; frees them here when no thread
// can be started for it.
void handToReaper(Retired* records) noexcept {
  Reaper& r = reaper();
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.running) {
      try {
        std::thread(reap).detach();
        r.running = true;
      } catch (...) {
        while (records != nullptr) delete std::exchange(records, records->next);
        return;
      }
    }
    while (records != nullptr) {
      Retired* const record = std::exchange(records, records->next);
      record->next = r.head;
      r.head = record;
    }
  }
  r.wake->notify_one();
}

// A child forked while another thread held the list's or the reaper's lock
// would wait for it forever: a fork waits until both are free, and holds
// them across. The child has no reaper thread: it starts its own.
RetiredList& makeRetiredList() {
  auto* list = new RetiredList;
  pthread_atfork(
      [] {
        retired().mutex.lock();
        reaper().mutex.lock();
      },
      [] {
        reaper().mutex.unlock();
        retired().mutex.unlock();
      },
      [] {
        reaper().wake = new std::condition_variable;
        reaper().running = false;
        reaper().mutex.unlock();
        retired().mutex.unlock();
      });
  return *list;
}

// Made when the library is loaded, not by the first publish, for the same
// reason: a child forked during the first initialisation would wait on it.
[[maybe_unused]] const RetiredList& kRetiredListAtStart = retired();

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

// Whether some slot announces `value` now, asking nothing of it.
bool heldNow(const void* value) {
  for (ThreadSlots* record = allThreadSlots.load(std::memory_order_acquire); record != nullptr; record = record->next) {
    for (Slot& slot : record->slots) {
      if (slot.value.load(std::memory_order_seq_cst) == value) return true;
    }
  }
  return false;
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

namespace {

// The record of the calling thread while some shared object uses it.
thread_local ThreadSlots* threadRecord = nullptr;

}  // namespace

ThreadSlots* takeThreadSlots() {
  if (threadRecord == nullptr) threadRecord = takeRecord();
  ++threadRecord->users;
  return threadRecord;
}

void giveBackThreadSlots(ThreadSlots* record) {
  if (--record->users > 0) return;
  if (threadRecord == record) threadRecord = nullptr;
  record->inUse.store(false, std::memory_order_release);
}

std::size_t threadSlotRecords() {
  std::size_t count = 0;
  for (ThreadSlots* r = allThreadSlots.load(std::memory_order_acquire); r != nullptr; r = r->next) ++count;
  return count;
}

Retired* newRetired() { return new Retired; }

void retire(Retired* record, std::shared_ptr<const void> value) noexcept {
  record->value = std::move(value);
  {
    std::lock_guard<std::mutex> lock(retired().mutex);
    record->next = retired().head;
    retired().head = record;
  }
  reclaim();
}

void retireAwayFromReaders(Retired* record, std::shared_ptr<const void> value) noexcept {
  if (value == nullptr || !heldNow(value.get())) {
    delete record;
    return;  // `value` is freed here, by the publisher
  }
  record->reaped = true;
  retire(record, std::move(value));
}

void reclaim() noexcept {
  Retired* freed = nullptr;
  Retired* reaped = nullptr;
  {
    RetiredList& list = retired();
    std::lock_guard<std::mutex> lock(list.mutex);
    for (Retired** link = &list.head; *link != nullptr;) {
      Retired* const record = *link;
      if (record->value != nullptr && held(record->value.get())) {
        link = &record->next;
        continue;
      }
      *link = record->next;
      Retired*& chain = record->reaped ? reaped : freed;
      record->next = chain;
      chain = record;
    }
  }
  // The values' destructors run outside the lock: they may publish in turn.
  while (freed != nullptr) delete std::exchange(freed, freed->next);
  if (reaped != nullptr) handToReaper(reaped);
}

}  // namespace published_detail
}  // namespace ttservice
