#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_ONE_GENERATION_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_ONE_GENERATION_H_

#include <pybind11/pybind11.h>

namespace ttservice {
namespace python_module {

// Registers `one_generation()`: a context manager under which every call of
// the calling thread answers from the same load of the data (the package's
// answers made of several calls, such as classify, use it). It must be left
// on the thread that entered it.
void defineOneGeneration(pybind11::module_& m);

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_ONE_GENERATION_H_
