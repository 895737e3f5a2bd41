#include "columns.h"

#include <cmath>
#include <unordered_map>
#include <utility>

namespace ttservice {
namespace python_module {
namespace {

bool isMissing(PyObject* item) {
  return item == Py_None || (PyFloat_Check(item) && std::isnan(PyFloat_AS_DOUBLE(item)));
}

// Fills an object array from Python objects made by `make(row)`.
template <class Make>
py::array objectArray(std::size_t rows, Make make) {
  py::array out(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows)});
  auto** slots = static_cast<PyObject**>(out.mutable_data());
  for (std::size_t row = 0; row < rows; ++row) {
    py::object item = make(row);
    Py_XDECREF(slots[row]);
    slots[row] = item.release().ptr();
  }
  return out;
}

}  // namespace

void checkColumnLength(std::size_t length, const char* argument, std::size_t rows) {
  if (length != 1 && length != rows) {
    throw py::value_error(std::string(argument) + ": " + std::to_string(length) + " values for " +
                          std::to_string(rows) + " rows");
  }
}

TextColumn::TextColumn(const py::list& values, const char* argument, std::size_t rows, bool missingAllowed)
    : broadcast_(values.size() == 1) {
  checkColumnLength(values.size(), argument, rows);
  values_.reserve(values.size());
  given_.reserve(values.size());
  for (const py::handle item : values) {
    if (missingAllowed && isMissing(item.ptr())) {
      values_.emplace_back();
      given_.push_back(0);
      continue;
    }
    if (!PyUnicode_Check(item.ptr())) {
      throw py::type_error(std::string(argument) + " must be str, not " + Py_TYPE(item.ptr())->tp_name);
    }
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(item.ptr(), &size);
    if (text == nullptr) throw py::error_already_set();  // a lone surrogate: UnicodeEncodeError
    values_.emplace_back(text, static_cast<std::size_t>(size));
    given_.push_back(1);
  }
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
  return objectArray(rows.size(), [&](std::size_t row) {
    py::list names;
    for (const char* name : rows[row]) names.append(py::str(name));
    return py::object(std::move(names));
  });
}

}  // namespace python_module
}  // namespace ttservice
