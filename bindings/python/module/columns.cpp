/*
 * Checks column lengths, marks missing values in object arrays and turns C++ rows into numpy
 * object arrays. The array builders share one filler, which asks a callback for each row's Python
 * object and stores it. Apart from the length check, everything here touches Python objects, so
 * the caller must hold the interpreter lock.
 */
#include "columns.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace ttservice {
namespace python_module {
namespace {

// Fills an object array from Python objects made by `make(row)`.
template <class Make>
py::array objectArray(std::size_t rows, Make make) {
  py::array out(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows)});
  auto** slots = static_cast<PyObject**>(out.mutable_data());
  for (std::size_t row = 0; row < rows; ++row) {
    py::object item = make(row);
    // Drops whatever the new array put in the slot, null included; release() then hands the item's
    // own reference to the array.
    Py_XDECREF(slots[row]);
    slots[row] = item.release().ptr();
  }
  return out;
}

}  // namespace

void checkColumnLength(std::size_t length, const char* argument, std::size_t rows) {
  // A length of 1 fits any row count, even 0; an empty column fits only 0 rows.
  if (length != 1 && length != rows) {
    throw py::value_error(std::string(argument) + ": " + std::to_string(length) + " values for " +
                          std::to_string(rows) + " rows");
  }
}

py::object missingRows(const py::array& values) {
  if (values.dtype().kind() != 'O' || values.ndim() != 1) return py::none();
  const auto* base = static_cast<const char*>(values.data());
  const py::ssize_t size = values.size(), stride = values.strides(0);
  py::array_t<bool> mask;
  for (py::ssize_t row = 0; row < size; ++row) {
    // Stepping by the stride in bytes reads sliced and reversed views correctly without a copy.
    PyObject* item = *reinterpret_cast<PyObject* const*>(base + row * stride);
    if (PyUnicode_CheckExact(item) || !isMissingValue(item)) continue;
    // The mask is allocated at the first missing value, so size 0 means none was found.
    if (mask.size() == 0) {
      mask = py::array_t<bool>(size);
      std::fill_n(mask.mutable_data(), size, false);
    }
    mask.mutable_data()[row] = true;
  }
  if (mask.size() == 0) return py::none();
  return std::move(mask);
}

py::array textArray(const std::vector<std::string>& texts) {
  std::unordered_map<std::string, py::object> made;
  return objectArray(texts.size(), [&](std::size_t row) {
    auto found = made.find(texts[row]);
    if (found == made.end()) {
      py::object text = py::reinterpret_steal<py::object>(
          PyUnicode_DecodeUTF8(texts[row].data(), static_cast<Py_ssize_t>(texts[row].size()), "replace"));
      if (!text) throw py::error_already_set();
      found = made.emplace(texts[row], std::move(text)).first;
    }
    return found->second;
  });
}

py::array listArray(const std::vector<std::vector<int>>& rows) {
  return objectArray(rows.size(), [&](std::size_t row) { return py::cast(rows[row]); });
}

py::array listArray(const std::vector<std::vector<const char*>>& rows) {
  // Keyed by address, not by characters: equal names at different addresses get separate, equal
  // str objects.
  std::unordered_map<const char*, py::object> made;  // the names are few: each made once
  return objectArray(rows.size(), [&](std::size_t row) {
    py::list names(rows[row].size());
    for (std::size_t i = 0; i < rows[row].size(); ++i) {
      auto found = made.find(rows[row][i]);
      if (found == made.end()) found = made.emplace(rows[row][i], py::str(rows[row][i])).first;
      names[i] = found->second;
    }
    return py::object(std::move(names));
  });
}

}  // namespace python_module
}  // namespace ttservice
