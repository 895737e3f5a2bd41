#ifndef TTUTILS_PUBLISHED_H_
#define TTUTILS_PUBLISHED_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

namespace ttservice {

// A new identifier, never 0, unique among all the Published objects of the process.
__attribute__((visibility("default"))) std::uint64_t publishedId();

namespace published_detail {

// What one live Pin protects: the value it reads, announced to writers, and
// the object it was read from. A slot belongs to one thread; only `value`
// and `wanted` are read by other threads.
struct ThreadSlots;
struct Slot {
  std::atomic<const void*> value{nullptr};  // null: free
  std::atomic<bool> wanted{false};          // a writer waits for this value to be let go
  std::uint64_t id = 0;                     // the Published read (owner thread only)
  unsigned holds = 0;                       // Pins of the owner thread that share the slot
  ThreadSlots* record = nullptr;            // the record the slot belongs to
  std::uint32_t bit = 0;                    // its bit in the record's `used`
};

// The slots of one reading thread. Records are never freed: a record of an
// ended thread goes to the next new thread, so their number is the most
// threads that ever read at once.
struct ThreadSlots {
  static constexpr int kSlots = 16;  // nested pins of one thread at a time
  ThreadSlots() {
    for (int i = 0; i < kSlots; ++i) {
      slots[i].record = this;
      slots[i].bit = std::uint32_t{1} << i;
    }
  }
  Slot slots[kSlots];
  std::uint32_t used = 0;  // the slots that live Pins hold (owner thread only)
  unsigned users = 0;      // the shared objects that cache the record (owner thread only)
  std::atomic<bool> inUse{false};
  ThreadSlots* next = nullptr;  // the process-wide list, pushed only
};

// The calling thread's record, one for every shared object that reads on
// the thread, so that a nested read finds the outer Pin whichever object took
// it (a record of an ended thread when there is one, else a new one); and
// its return by each object that took it, the last return when the thread
// ends giving it to the next new thread.
__attribute__((visibility("default"))) ThreadSlots* takeThreadSlots();
__attribute__((visibility("default"))) void giveBackThreadSlots(ThreadSlots* record);

// How many thread records there are: the most threads that read at once.
__attribute__((visibility("default"))) std::size_t threadSlotRecords();

// A value handed over by a publish, waiting until no slot holds it.
struct Retired {
  std::shared_ptr<const void> value;
  Retired* next = nullptr;
  bool reaped = false;  // freed by the process's reaper thread, never by a reader
};

// The record for a value a publish will hand over, made before anything
// changes, so that nothing after the swap can fail.
__attribute__((visibility("default"))) Retired* newRetired();

// Hands over a value that no longer is current, in `record` (from
// newRetired): it is freed now when no slot holds it, else when the last
// slot that holds it lets it go.
__attribute__((visibility("default"))) void retire(Retired* record, std::shared_ptr<const void> value) noexcept;

// As retire, for values whose freeing takes long: freed on the calling
// thread now when no slot holds it, else, once the last slot lets it go, on
// a thread of its own (the process's reaper), so that no reader's call pays
// for it and the publisher waits for no reader.
__attribute__((visibility("default"))) void retireAwayFromReaders(Retired* record,
                                                                  std::shared_ptr<const void> value) noexcept;

// Frees the retired values that no slot holds any more.
__attribute__((visibility("default"))) void reclaim() noexcept;

// The calling thread's record once taken: a plain thread-local pointer, so
// that a read costs one thread-local access and no initialisation guard.
// Each shared object that reads keeps its own pointer (these inlines are
// hidden) to the thread's one record.
inline ThreadSlots*& cachedThreadSlots() {
  static thread_local ThreadSlots* slots = nullptr;
  return slots;
}

// Set once the thread's record has been given back (at thread or process
// exit): reads then take a locked copy.
inline bool& threadSlotsGone() {
  static thread_local bool gone = false;
  return gone;
}

struct ThreadRecord {
  ThreadSlots* const record = takeThreadSlots();
  ThreadRecord() = default;
  ThreadRecord(const ThreadRecord&) = delete;
  ThreadRecord& operator=(const ThreadRecord&) = delete;
  ~ThreadRecord() {
    cachedThreadSlots() = nullptr;
    threadSlotsGone() = true;
    giveBackThreadSlots(record);
  }
};

inline ThreadSlots* firstThreadSlots() {
  if (threadSlotsGone()) return nullptr;
  static thread_local ThreadRecord thread;
  return cachedThreadSlots() = thread.record;
}

// The calling thread's record; null once the thread's record is given back.
inline ThreadSlots* threadSlots() {
  ThreadSlots* slots = cachedThreadSlots();
  return slots != nullptr ? slots : firstThreadSlots();
}

}  // namespace published_detail

// An immutable value that writers replace while any number of threads read
// it, without a lock or a shared reference count on the read path, for any
// number of Published objects.
//
// A read announces the value it takes in a slot of its own thread (one
// store, which other threads only read) and checks that the value is still
// current; a publish swaps the value and hands the old one over to be freed
// once no slot announces it. So a reader keeps what it started with, and an
// old value is freed by the publish itself when no Pin holds it, else when
// its last Pin goes. While a Pin lives, later reads of the same object on the
// same thread (nested calls) answer the same value. Nothing is kept per
// object and thread: objects may come and go without memory growing.
//
// A Pin belongs to the thread that read it and must end on that thread.
template <typename T>
class Published {
 public:
  explicit Published(std::shared_ptr<const T> initial)
      : id_(publishedId()), value_(std::move(initial)), current_(value_.get()) {}
  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;
  // Pins that outlive the object keep their value.
  ~Published() { published_detail::retire(last_, std::move(value_)); }

  class Pin;

  // The value this thread reads now, held for as long as the Pin lives.
  Pin read() const;

  // Replaces the value; readers pick the new one up whole at their next read.
  // Either it throws std::bad_alloc before anything changed, or the value is
  // published.
  void publish(std::shared_ptr<const T> value) { publish(std::move(value), published_detail::newRetired()); }

  // The same with the record for the old value made beforehand
  // (published_detail::newRetired, taken over): cannot fail.
  void publish(std::shared_ptr<const T> value, published_detail::Retired* record) noexcept {
    published_detail::retire(record, swap(std::move(value)));
  }

  // The same, the old value never freed by a reader (see
  // published_detail::retireAwayFromReaders): for values that take long to free.
  void publishFreeingAwayFromReaders(std::shared_ptr<const T> value, published_detail::Retired* record) noexcept {
    published_detail::retireAwayFromReaders(record, swap(std::move(value)));
  }

  // The current value, taken under the lock: for writers and rare readers.
  std::shared_ptr<const T> current() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return value_;
  }

 private:
  // Makes `value` current; answers the value it replaced.
  std::shared_ptr<const T> swap(std::shared_ptr<const T> value) noexcept {
    std::lock_guard<std::mutex> lock(mutex_);
    std::shared_ptr<const T> old = std::exchange(value_, std::move(value));
    current_.store(value_.get(), std::memory_order_seq_cst);
    return old;
  }

  const std::uint64_t id_;
  published_detail::Retired* const last_ = published_detail::newRetired();  // for the value the destructor hands over
  mutable std::mutex mutex_;
  std::shared_ptr<const T> value_;  // guarded by mutex_
  std::atomic<const T*> current_;   // value_.get(), for readers
};

// A value read from a Published<T>: announced in a slot of the thread, or an
// own copy when the thread has no slot left.
template <typename T>
class Published<T>::Pin {
 public:
  Pin(Pin&& other) noexcept : value_(other.value_), slot_(other.slot_), own_(std::move(other.own_)) {
    other.slot_ = nullptr;
  }
  Pin(const Pin&) = delete;
  Pin& operator=(const Pin&) = delete;
  Pin& operator=(Pin&&) = delete;
  ~Pin() {
    if (slot_ == nullptr || --slot_->holds > 0) return;
    slot_->record->used &= ~slot_->bit;
    slot_->value.store(nullptr, std::memory_order_seq_cst);
    // A writer found the value held here: it may be freed now.
    if (slot_->wanted.load(std::memory_order_seq_cst)) {
      slot_->wanted.store(false, std::memory_order_relaxed);
      published_detail::reclaim();
    }
  }

  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_; }
  const T* get() const { return value_; }

 private:
  friend class Published<T>;
  Pin(const T* value, published_detail::Slot* slot) : value_(value), slot_(slot) {}
  explicit Pin(std::shared_ptr<const T> own) : value_(own.get()), slot_(nullptr), own_(std::move(own)) {}

  const T* value_;
  published_detail::Slot* slot_;
  std::shared_ptr<const T> own_;
};

template <typename T>
typename Published<T>::Pin Published<T>::read() const {
  published_detail::ThreadSlots* slots = published_detail::threadSlots();
  if (slots == nullptr) return Pin(current());
  const std::uint32_t used = slots->used;
  for (std::uint32_t held = used; held != 0; held &= held - 1) {
    published_detail::Slot& slot = slots->slots[__builtin_ctz(held)];
    if (slot.id != id_) continue;
    ++slot.holds;  // nested: the outer reader's value
    return Pin(static_cast<const T*>(slot.value.load(std::memory_order_relaxed)), &slot);
  }
  const std::uint32_t unused = ~used & ((std::uint32_t{1} << published_detail::ThreadSlots::kSlots) - 1);
  if (unused == 0) return Pin(current());
  published_detail::Slot* free = &slots->slots[__builtin_ctz(unused)];
  // Announce, then check that the value is still current: a writer that
  // swapped it before the check sees the announcement when it scans.
  const T* value = current_.load(std::memory_order_seq_cst);
  for (;;) {
    free->value.store(value, std::memory_order_seq_cst);
    const T* again = current_.load(std::memory_order_seq_cst);
    if (again == value) break;
    value = again;
  }
  free->id = id_;
  free->holds = 1;
  slots->used = used | free->bit;
  return Pin(value, free);
}

}  // namespace ttservice

#endif  // TTUTILS_PUBLISHED_H_
