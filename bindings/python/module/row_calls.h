#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_

#include <cstddef>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "data_state.h"
#include "ttutils/loaded_generation.h"
#include "without_interpreter.h"

namespace ttservice {
namespace python_module {

// Calls `answer(row)` for every row without the interpreter lock (the data
// are loaded first if need be); once the interpreter exits under it, the
// rows left are not answered, since the call never returns. Every call that
// reads the loaded data comes through here once, so that what a call holds
// of the data for all its rows is taken here, once, beside `released`.
template <class Answer>
void answerRows(std::size_t rows, Answer answer) {
  ensureData();
  const WithoutInterpreter released(AtExit::kWaitForIt);
  const LoadedGenerationPin data = pinLoadedGeneration();  // every row from one load
  for (std::size_t row = 0; row < rows && !released.abandoned(); ++row) answer(row);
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
void defineHoursFunctions(pybind11::module_& m);

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_
