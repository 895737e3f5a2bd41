#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_

#include <cstddef>
#include <string>

#include <pybind11/pybind11.h>

#include "data_state.h"
#include "without_interpreter.h"

namespace ttservice {
namespace python_module {

// Calls `answer(row)` for every row without the interpreter lock (the data
// are loaded first if need be); once the interpreter exits, the rows left
// are not answered, since the call never returns. Every call that reads the loaded data goes
// through here once: what a call should hold of the data for all its rows is
// taken at the top of the work below.
template <class Answer>
void answerRows(std::size_t rows, Answer answer) {
  ensureData();
  withoutInterpreter(AtExit::kWaitForIt, [&] {
    for (std::size_t row = 0; row < rows && !interpreterExiting(); ++row) answer(row);
  });
}

// Registers the module's functions, one family a file.
void defineRuleFunctions(pybind11::module_& m);
void defineFamilyFunctions(pybind11::module_& m);
void defineDateFunctions(pybind11::module_& m);
void defineDataFunctions(pybind11::module_& m);
void defineCalendarFunctions(pybind11::module_& m);

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_ROW_CALLS_H_
