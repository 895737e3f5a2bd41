#include "one_generation.h"

#include <new>
#include <stdexcept>
#include <thread>
#include <utility>

#include "data_state.h"
#include "ttutils/loaded_generation.h"

namespace ttservice {
namespace python_module {
namespace {

// The pin of one `with` block. A pin belongs to its thread: one let go on
// another thread would free a slot that thread does not own, so a scope
// dropped elsewhere without leaving keeps its generation for good instead
// (the pin lies in storage of its own, destroyed only on its thread).
class OneGeneration {
 public:
  OneGeneration() = default;
  OneGeneration(const OneGeneration&) = delete;
  OneGeneration& operator=(const OneGeneration&) = delete;
  ~OneGeneration() {
    if (held_ && owner_ == std::this_thread::get_id()) pin().~LoadedGenerationPin();
  }

  void enter() {
    if (held_) throw std::runtime_error("one_generation() is entered already");
    ensureData();
    new (storage_) LoadedGenerationPin(pinLoadedGeneration());
    held_ = true;
    owner_ = std::this_thread::get_id();
  }

  void leave() {
    if (!held_) return;
    if (owner_ != std::this_thread::get_id()) throw std::runtime_error("one_generation() left on another thread");
    pin().~LoadedGenerationPin();
    held_ = false;
  }

 private:
  LoadedGenerationPin& pin() { return *std::launder(reinterpret_cast<LoadedGenerationPin*>(storage_)); }

  alignas(LoadedGenerationPin) unsigned char storage_[sizeof(LoadedGenerationPin)];
  bool held_ = false;
  std::thread::id owner_;
};

}  // namespace

void defineOneGeneration(pybind11::module_& m) {
  namespace py = pybind11;
  py::class_<OneGeneration>(m, "_OneGeneration")
      .def("__enter__",
           [](OneGeneration& scope) -> OneGeneration& {
             scope.enter();
             return scope;
           })
      .def("__exit__", [](OneGeneration& scope, const py::args&) {
        scope.leave();
        return false;
      });
  m.def(
      "one_generation", [] { return new OneGeneration; }, py::return_value_policy::take_ownership);
}

}  // namespace python_module
}  // namespace ttservice
