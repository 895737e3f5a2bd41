#include "one_generation.h"

#include <optional>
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
// dropped elsewhere without leaving keeps its generation for good instead.
class OneGeneration {
 public:
  OneGeneration() = default;
  OneGeneration(const OneGeneration&) = delete;
  OneGeneration& operator=(const OneGeneration&) = delete;
  ~OneGeneration() {
    if (pin_ && owner_ != std::this_thread::get_id()) new std::optional<LoadedGenerationPin>(std::move(pin_));
  }

  void enter() {
    if (pin_) throw std::runtime_error("one_generation() is entered already");
    ensureData();
    pin_.emplace(pinLoadedGeneration());
    owner_ = std::this_thread::get_id();
  }

  void leave() {
    if (!pin_) return;
    if (owner_ != std::this_thread::get_id()) throw std::runtime_error("one_generation() left on another thread");
    pin_.reset();
  }

 private:
  std::optional<LoadedGenerationPin> pin_;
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
