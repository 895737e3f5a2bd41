#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_COLUMNS_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_COLUMNS_H_

// The arguments of a vectorised call as the Python side hands them over: one
// column per argument, holding either a single value (broadcast to every row)
// or one value per row. Columns are taken while the interpreter lock is held;
// the rows are then answered without it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

namespace ttservice {
namespace python_module {

namespace py = pybind11;

// ValueError unless a column of `length` values fits `rows` rows (1 or rows).
void checkColumnLength(std::size_t length, const char* argument, std::size_t rows);

// pandas' and Python's missing values as they sit in an object column: None,
// a float NaN, pandas.NA and NaT.
bool isMissingValue(PyObject* item);
// A bool array marking the missing values of a one-dimensional object array,
// or None when it holds none (or is no object array).
py::object missingRows(const py::array& values);

// A column of texts from a one-dimensional numpy array. str (U) and bytes (S,
// read as UTF-8) arrays are kept as they are and each row is read when it is
// answered, without the interpreter lock; an object array is read once, under
// the lock, each distinct str converted once (markets repeat).
class TextColumn {
 public:
  // In an object array only str items, and when `missingAllowed` the missing
  // values (read as a value not given), are taken: anything else raises
  // TypeError naming `argument`; a length other than 1 or `rows` ValueError.
  TextColumn(const py::array& values, const char* argument, std::size_t rows, bool missingAllowed = false);

  // The text of `row`, valid until a later row of this column is read. A
  // str holding a lone surrogate raises ValueError (no UTF-8 holds one).
  const std::string& at(std::size_t row) const;
  bool given(std::size_t row) const;

 private:
  enum class Layout { kCodePoints, kBytes, kDistinct };

  void readObjects(bool missingAllowed);
  const std::string& decode(std::size_t row) const;

  static constexpr std::uint32_t kMissing = 0xFFFFFFFFu;

  const char* argument_;
  Layout layout_;
  bool broadcast_;
  py::array array_;  // keeps a U or S buffer alive
  const char* data_ = nullptr;
  py::ssize_t stride_ = 0;
  std::size_t itemSize_ = 0;
  std::deque<std::string> distinct_;  // stable addresses
  std::vector<std::uint32_t> index_;  // per row, into distinct_, or kMissing
  mutable std::string scratch_;
  mutable std::size_t scratchRow_ = static_cast<std::size_t>(-1);
};

// A column of numbers: int32 for types, operations and counts, int64 for
// day numbers (numpy's datetime64[D]).
template <class T>
class NumberColumn {
 public:
  // `values` is a one-dimensional array of integers as wide as T, of any
  // layout: a strided, reversed or byte-swapped array is copied into a
  // contiguous native one first, since the rows are read by index.
  NumberColumn(const py::array& values, const char* argument, std::size_t rows) {
    const py::dtype expected = py::dtype::of<T>();
    if (values.ndim() != 1 || values.dtype().kind() != expected.kind() ||
        values.dtype().itemsize() != expected.itemsize()) {
      throw py::type_error(std::string(argument) + " must reach the module as a one-dimensional " +
                           std::string(py::str(static_cast<const py::object&>(expected))) + " array");
    }
    array_ = py::array_t<T, py::array::c_style | py::array::forcecast>::ensure(values);
    if (!array_) throw py::error_already_set();
    checkColumnLength(static_cast<std::size_t>(array_.size()), argument, rows);
    data_ = array_.data();
    broadcast_ = array_.size() == 1;
  }

  T at(std::size_t row) const { return data_[broadcast_ ? 0 : row]; }
  // The values, one per row unless broadcast.
  const T* data() const { return data_; }
  bool broadcast() const { return broadcast_; }

 private:
  py::array_t<T, py::array::c_style | py::array::forcecast> array_;  // keeps the data alive
  const T* data_;
  bool broadcast_;
};
using IntColumn = NumberColumn<std::int32_t>;
using DayColumn = NumberColumn<std::int64_t>;

// A new one-dimensional array of `rows` elements.
template <class T>
py::array_t<T> newColumn(std::size_t rows) {
  return py::array_t<T>(static_cast<py::ssize_t>(rows));
}

// Object arrays of str, one per row, from UTF-8 texts; equal texts share one
// object.
py::array textArray(const std::vector<std::string>& texts);
// Object arrays of lists, one per row.
py::array listArray(const std::vector<std::vector<int>>& rows);
py::array listArray(const std::vector<std::vector<const char*>>& rows);

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_COLUMNS_H_
