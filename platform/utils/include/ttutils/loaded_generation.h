#ifndef TTUTILS_LOADED_GENERATION_H_
#define TTUTILS_LOADED_GENERATION_H_

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

#include "ttutils/published.h"

namespace ttservice {

// Everything one load of a data folder brought, as one immutable value: the
// stock-type registry's rules, the data centre's contents, the calculator's
// calendar and the venues. A load builds and checks all of it aside and
// publishes it in one step, so that a call that pins the generation (see
// LoadedGenerationPin) answers every lookup from the same load.
//
// Each part is an immutable value of the layer that reads it; this layer
// keeps the parts by slot without knowing their types, and each reader
// names its slot and type in one place (an OwnOrLoaded below).
class LoadedGeneration {
 public:
  enum Part : unsigned {
    kStockTypeRules,
    kDataCenterContents,
    kCalculatorCalendar,
    kVenues,
    kProvenance,  // the record of what was read
    kPartCount
  };

  // The part in `slot`, null when this generation has none.
  template <typename T>
  const T* part(Part slot) const {
    return static_cast<const T*>(parts_[slot].get());
  }
  // The same, sharing ownership with the whole generation.
  std::shared_ptr<const void> sharedPart(Part slot) const { return parts_[slot]; }

  template <typename T>
  void setPart(Part slot, std::shared_ptr<const T> value) {
    parts_[slot] = std::move(value);
  }

 private:
  std::shared_ptr<const void> parts_[kPartCount];
};

// The process's loaded generation: an empty one (no part) until a load.
__attribute__((visibility("default"))) const Published<LoadedGeneration>& loadedGeneration();

// Publishes a loaded generation in a step that cannot fail: what may fail
// (the one allocation a publish needs) is done when the publisher is made,
// before the loader changes anything.
class __attribute__((visibility("default"))) GenerationPublisher {
 public:
  GenerationPublisher();  // throws std::bad_alloc, changing nothing
  ~GenerationPublisher();
  GenerationPublisher(const GenerationPublisher&) = delete;
  GenerationPublisher& operator=(const GenerationPublisher&) = delete;

  // Makes `next` the loaded generation; once per publisher.
  void publish(std::shared_ptr<const LoadedGeneration> next) noexcept;

 private:
  published_detail::Retired* record_;
};

// The generation a call answers from, pinned for its whole length: while it
// lives, every read of the loaded data on this thread (nested calls
// included) answers from this same generation.
using LoadedGenerationPin = Published<LoadedGeneration>::Pin;
inline LoadedGenerationPin pinLoadedGeneration() { return loadedGeneration().read(); }

// A value its holder keeps of its own, until the loader makes the holder
// follow the loaded generation's part `slot`; from then on reads answer from
// the generation the call pinned (the own value while the generation has no
// such part), until the holder is given a value of its own again.
template <typename T>
class OwnOrLoaded {
 public:
  OwnOrLoaded(std::shared_ptr<const T> own, LoadedGeneration::Part slot) : own_(std::move(own)), slot_(slot) {}

  class Pin {
   public:
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_; }
    const T* get() const { return value_; }

   private:
    friend class OwnOrLoaded;
    explicit Pin(typename Published<T>::Pin own) : own_(std::move(own)), value_(own_->get()) {}
    Pin(LoadedGenerationPin generation, const T* part) : generation_(std::move(generation)), value_(part) {}

    std::optional<typename Published<T>::Pin> own_;
    std::optional<LoadedGenerationPin> generation_;
    const T* value_;
  };

  Pin read() const {
    if (following_.load(std::memory_order_acquire)) {
      LoadedGenerationPin generation = loadedGeneration().read();
      const T* const part = generation->template part<T>(slot_);
      if (part != nullptr) return Pin(std::move(generation), part);
    }
    return Pin(own_.read());
  }

  // The value reads answer now, shared: for writers and rare readers.
  std::shared_ptr<const T> current() const {
    if (following_.load(std::memory_order_acquire)) {
      const std::shared_ptr<const void> part = loadedGeneration().current()->sharedPart(slot_);
      if (part != nullptr) return std::static_pointer_cast<const T>(part);
    }
    return own_.current();
  }

  // Gives the holder a value of its own: it no longer follows the loads.
  void publish(std::shared_ptr<const T> value) {
    own_.publish(std::move(value));
    following_.store(false, std::memory_order_release);
  }

  // From now on reads answer from the loaded generation's part.
  void follow() noexcept { following_.store(true, std::memory_order_release); }
  bool following() const noexcept { return following_.load(std::memory_order_acquire); }

 private:
  Published<T> own_;
  const LoadedGeneration::Part slot_;
  std::atomic<bool> following_{false};
};

}  // namespace ttservice

#endif  // TTUTILS_LOADED_GENERATION_H_
