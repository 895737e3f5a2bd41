// The compiled part of the Python package ttservice. Its functions take one
// column per argument (see columns.h) and answer every row at once; the
// package's Python layer turns Python values into columns and broadcasts.
#include <pybind11/pybind11.h>

#include "columns.h"
#include "data_state.h"
#include "one_generation.h"
#include "row_calls.h"
#include "without_interpreter.h"

namespace ttservice {
namespace python_module {

void defineDataFunctions(pybind11::module_& m) {
  using namespace pybind11::literals;
  m.def("set_default_data_folder", setDefaultDataFolder, "folder"_a);
  m.def("default_data_folder", defaultDataFolder);
  m.def("load_data", loadData, "folder"_a);
  m.def("ensure_data", ensureData);
  m.def("missing_rows", missingRows, "values"_a);
  defineOneGeneration(m);
}

}  // namespace python_module
}  // namespace ttservice

PYBIND11_MODULE(_ttservice, m) {
  using namespace ttservice::python_module;
  m.doc() = "The compiled rules of ttservice; use the package ttservice.";
  m.attr("__version__") = TTSERVICE_VERSION;
  installInterpreterHooks();
  installLoadForkHandler();
  defineDataFunctions(m);
  defineRuleFunctions(m);
  defineFamilyFunctions(m);
  defineClassifyFunctions(m);
  defineDateFunctions(m);
  defineCalendarFunctions(m);
  defineHoursFunctions(m);
}
