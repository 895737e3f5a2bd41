#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_

#include <cstddef>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "data_state.h"

namespace ttservice {
namespace python_module {

// Calls `answer(row)` for every row without the interpreter lock, with the
// data held shared for the whole call (they are loaded first if need be).
template <class Answer>
void answerRows(std::size_t rows, Answer answer) {
  ensureData();
  pybind11::gil_scoped_release release;
  DataReader reader;
  for (std::size_t row = 0; row < rows; ++row) answer(row);
}

// The rule names of the family tests that hold for the instrument, in the
// tool's order (`names` filled afresh).
void familiesOf(const std::string& market, const std::string& code, std::vector<const char*>& names);

// Registers the module's functions, one family a file.
void defineRuleFunctions(pybind11::module_& m);
void defineFamilyFunctions(pybind11::module_& m);
void defineClassifyFunctions(pybind11::module_& m);
void defineDateFunctions(pybind11::module_& m);
void defineDataFunctions(pybind11::module_& m);
void defineCalendarFunctions(pybind11::module_& m);

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_
