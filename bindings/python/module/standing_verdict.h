#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_STANDING_VERDICT_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_STANDING_VERDICT_H_

#include <cstddef>

#include <pybind11/pybind11.h>

#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace python_module {

// What a call's answers rest on: the weakest standing of all rows and the
// first row that has it, and the first row whose date the calendar cannot
// hold at all. The Python side warns or raises from it, naming that row.
struct StandingVerdict {
  DayStanding weakest = DayStanding::kOfficial;
  py::ssize_t weakestRow = -1;
  py::ssize_t refusedRow = -1;
  py::ssize_t missingRow = -1;  // the first row left unanswered: its date is NaT

  void note(DayStanding standing, std::size_t row) {
    if (standing > weakest || (weakestRow < 0 && standing != DayStanding::kOfficial)) {
      weakest = standing;
      weakestRow = static_cast<py::ssize_t>(row);
    }
  }
  void refuse(std::size_t row) {
    if (refusedRow < 0) refusedRow = static_cast<py::ssize_t>(row);
  }
  void miss(std::size_t row) {
    if (missingRow < 0) missingRow = static_cast<py::ssize_t>(row);
  }
  bool refused() const { return refusedRow >= 0; }

  // (answers, weakest standing as int, its row, the refused row, the first missing row).
  pybind11::tuple with(const pybind11::object& answers) const {
    return pybind11::make_tuple(answers, static_cast<int>(weakest), weakestRow, refusedRow, missingRow);
  }
};

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_STANDING_VERDICT_H_
