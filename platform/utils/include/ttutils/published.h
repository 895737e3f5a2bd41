#ifndef TTUTILS_PUBLISHED_H_
#define TTUTILS_PUBLISHED_H_

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

namespace ttservice {

// A new identifier, never 0, unique among all the Published objects of the process.
__attribute__((visibility("default"))) std::uint64_t publishedId();

// An immutable value that writers replace while any number of threads read
// it, without a lock or a shared reference count on the read path.
//
// Each thread keeps a snapshot of the value (a shared pointer in a small
// thread-local cache) together with the generation it was taken at. A read
// compares that generation with the current one, an acquire-load that
// writes nothing; only after a publish does a thread take the lock once to
// refresh its snapshot. A reader keeps what it started with: while a Pin of
// a thread lives, later reads on that thread (nested calls) answer the same
// value, and a publish never destroys it. An old value is freed when the
// last thread that held it refreshes or ends, so publishing again and again
// keeps memory flat.
//
// One cache per value type T and thread, of kCacheEntries entries: a thread
// that reads more Published<T> objects than that takes turns between them.
// Identifiers come from one counter of the whole process (publishedId, out of
// line in ttutils), so a shared object built with hidden inlines, which keeps
// caches of its own for T, never takes one Published<T> for another: reading
// the same object from code of two shared objects costs a snapshot in each,
// nothing more.
template <typename T>
class Published {
 public:
  explicit Published(std::shared_ptr<const T> initial) : id_(publishedId()), value_(std::move(initial)) {}
  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;

  class Pin;

  // The value this thread reads now, held for as long as the Pin lives.
  Pin read() const;

  // Replaces the value; readers pick the new one up whole at their next read.
  void publish(std::shared_ptr<const T> value);

  // The current value, taken under the lock: for writers and rare readers.
  std::shared_ptr<const T> current() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return value_;
  }

 private:
  static constexpr int kCacheEntries = 4;

  struct Entry {
    std::uint64_t id = 0;
    std::uint64_t generation = 0;
    std::shared_ptr<const T> value;
    int pins = 0;
  };

  struct Cache {
    Entry entries[kCacheEntries];
    unsigned nextVictim = 0;
    Cache() { live() = this; }
    ~Cache() {
      live() = nullptr;
      gone() = true;
    }
  };

  // The thread's cache once it is built: a plain thread-local pointer, so
  // that a read costs one thread-local access and no initialisation guard.
  static Cache*& live() {
    static thread_local Cache* cache = nullptr;
    return cache;
  }

  // Set once the thread's cache has been destroyed (at thread or process
  // exit): reads then fall back to a locked copy.
  static bool& gone() {
    static thread_local bool flag = false;
    return flag;
  }

  static Cache* threadCache() {
    Cache* cache = live();
    return cache != nullptr ? cache : firstCache();
  }

  static Cache* firstCache() {
    if (gone()) return nullptr;
    static thread_local Cache cache;
    return &cache;
  }

  Entry* entryOf(Cache& cache) const {
    for (Entry& entry : cache.entries) {
      if (entry.id == id_) return &entry;
    }
    return nullptr;
  }

  // An entry no Pin holds, taken in turn; none when every one is pinned.
  static Entry* victim(Cache& cache) {
    for (int tried = 0; tried < kCacheEntries; ++tried) {
      Entry& entry = cache.entries[cache.nextVictim++ % kCacheEntries];
      if (entry.pins == 0) return &entry;
    }
    return nullptr;
  }

  const std::uint64_t id_;
  mutable std::mutex mutex_;
  std::shared_ptr<const T> value_;  // guarded by mutex_
  std::atomic<std::uint64_t> generation_{1};
};

// A value read from a Published<T>: the thread's snapshot, or an own copy
// when the thread's cache could not hold it.
template <typename T>
class Published<T>::Pin {
 public:
  Pin(Pin&& other) noexcept : value_(other.value_), entry_(other.entry_), own_(std::move(other.own_)) {
    other.entry_ = nullptr;
  }
  Pin(const Pin&) = delete;
  Pin& operator=(const Pin&) = delete;
  Pin& operator=(Pin&&) = delete;
  ~Pin() {
    if (entry_ != nullptr) --entry_->pins;
  }

  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_; }
  const T* get() const { return value_; }

 private:
  friend class Published<T>;
  Pin(const T* value, Entry* entry) : value_(value), entry_(entry) {
    if (entry_ != nullptr) ++entry_->pins;
  }
  explicit Pin(std::shared_ptr<const T> own) : value_(own.get()), entry_(nullptr), own_(std::move(own)) {}

  const T* value_;
  Entry* entry_;
  std::shared_ptr<const T> own_;
};

template <typename T>
typename Published<T>::Pin Published<T>::read() const {
  Cache* cache = threadCache();
  if (cache == nullptr) return Pin(current());
  Entry* entry = entryOf(*cache);
  const std::uint64_t generation = generation_.load(std::memory_order_acquire);
  // A pinned entry stays as it is: the outer reader keeps its value.
  if (entry != nullptr && (entry->generation == generation || entry->pins > 0)) return Pin(entry->value.get(), entry);
  if (entry == nullptr) entry = victim(*cache);
  if (entry == nullptr) return Pin(current());
  std::shared_ptr<const T> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    dropped = std::move(entry->value);
    entry->value = value_;
    entry->generation = generation_.load(std::memory_order_relaxed);
  }
  entry->id = id_;
  return Pin(entry->value.get(), entry);  // `dropped` goes after the lock
}

template <typename T>
void Published<T>::publish(std::shared_ptr<const T> value) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    value_.swap(value);
    generation_.fetch_add(1, std::memory_order_release);
  }
  // The writer's own unpinned snapshot goes now, so that a single-threaded
  // host sees the old value freed by the publish itself.
  Cache* cache = threadCache();
  Entry* entry = cache != nullptr ? entryOf(*cache) : nullptr;
  if (entry != nullptr && entry->pins == 0) {
    entry->id = 0;
    entry->value.reset();
  }
}

}  // namespace ttservice

#endif  // TTUTILS_PUBLISHED_H_
