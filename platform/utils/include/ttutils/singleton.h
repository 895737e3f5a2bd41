#ifndef TTUTILS_SINGLETON_H_
#define TTUTILS_SINGLETON_H_

namespace ttservice {

// The client's singleton pattern: instance() creates T with its default
// constructor on the first call, release() destroys it. Neither takes a lock:
// the first instance() and release() belong to single-threaded start-up and
// shut-down. T may derive from CSingletonT<T> and befriend it to keep its
// constructor private.
//
// The template keeps default visibility so that every shared object of the
// process that names CSingletonT<T> shares the one s_pInstance.
template <typename T>
class __attribute__((visibility("default"))) CSingletonT {
 public:
  static T* instance() {
    if (s_pInstance == nullptr) s_pInstance = new T();
    return s_pInstance;
  }

  static void release() {
    T* doomed = s_pInstance;
    s_pInstance = nullptr;
    delete doomed;
  }

 protected:
  CSingletonT() = default;
  ~CSingletonT() = default;

  static T* s_pInstance;
};

template <typename T>
T* CSingletonT<T>::s_pInstance = nullptr;

}  // namespace ttservice

#endif  // TTUTILS_SINGLETON_H_
