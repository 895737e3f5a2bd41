#ifndef TTUTILS_SINGLETON_H_
#define TTUTILS_SINGLETON_H_

#include <atomic>
#include <mutex>

namespace ttservice {

// The client's singleton pattern: instance() creates T with its default
// constructor on the first call, release() destroys it. T may derive from
// CSingletonT<T> and befriend it to keep its constructor private.
//
// instance() may be called from any thread at once, the first call included:
// the object is published through an atomic pointer, so once it exists a call
// is one acquire-load and writes nothing. Threads that make the first call
// together wait on one lock while exactly one of them creates the object; if
// the constructor throws, nothing is published and the next call tries again.
// release() takes no lock: it belongs to single-threaded shut-down, when no
// other thread uses the object.
//
// The template keeps default visibility so that every shared object of the
// process that names CSingletonT<T> shares the one s_pInstance.
template <typename T>
class __attribute__((visibility("default"))) CSingletonT {
 public:
  static T* instance() {
    T* existing = s_pInstance.load(std::memory_order_acquire);
    return existing != nullptr ? existing : createOnce();
  }

  static void release() { delete s_pInstance.exchange(nullptr, std::memory_order_acq_rel); }

 protected:
  CSingletonT() = default;
  ~CSingletonT() = default;

  static std::atomic<T*> s_pInstance;

 private:
  static T* createOnce() {
    std::lock_guard<std::mutex> lock(s_creation);
    T* existing = s_pInstance.load(std::memory_order_relaxed);
    if (existing != nullptr) return existing;
    T* created = new T();
    s_pInstance.store(created, std::memory_order_release);
    return created;
  }

  static std::mutex s_creation;
};

// Both are constant-initialised, so they are ready before any static
// constructor of any shared object runs.
template <typename T>
std::atomic<T*> CSingletonT<T>::s_pInstance{nullptr};

template <typename T>
std::mutex CSingletonT<T>::s_creation;

}  // namespace ttservice

#endif  // TTUTILS_SINGLETON_H_
