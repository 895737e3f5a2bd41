// Text columns: numpy str and bytes arrays read row by row without the
// interpreter lock, object arrays read once under it.
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "columns.h"

namespace ttservice {
namespace python_module {
namespace {

// A Cython or Python class's tp_name is either its name or its dotted path.
bool typeNamed(PyObject* item, const char* name) {
  // Only the part after the last dot is compared, so `pandas._libs.missing.NAType` and plain
  // `NAType` both match. pandas need not be imported for this, but any class of the same name
  // matches too.
  const char* typeName = Py_TYPE(item)->tp_name;
  const char* dot = std::strrchr(typeName, '.');
  return std::strcmp(dot != nullptr ? dot + 1 : typeName, name) == 0;
}

// The caller must have ruled out surrogates and numbers above 0x10FFFF. U+4E2D, for example, takes
// the three-byte branch and gives E4 B8 AD.
void appendUtf8(std::string& out, std::uint32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// A numpy str item stores plain 32-bit numbers, so it can hold values that are no character.
bool isSurrogateOrBeyond(std::uint32_t point) { return (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF; }

// A U or S array in native byte order: big-endian U arrays are copied.
py::array nativeArray(const py::array& values) {
  // decode copies code points straight into a uint32_t, which reads them rightly only in native
  // order. A native array is returned as another reference, without a copy.
  if (values.dtype().attr("isnative").cast<bool>()) return values;
  return values.attr("astype")(values.dtype().attr("newbyteorder")("="));
}

}  // namespace

bool isMissingValue(PyObject* item) {
  if (item == Py_None) return true;
  // Covers numpy.float64, a subclass of float. A float that is not NaN is not missing, and neither
  // is text such as "nan".
  if (PyFloat_Check(item)) return std::isnan(PyFloat_AS_DOUBLE(item));
  return typeNamed(item, "NAType") || typeNamed(item, "NaTType");
}

TextColumn::TextColumn(const py::array& values, const char* argument, std::size_t rows, bool missingAllowed)
    : argument_(argument), layout_(Layout::kDistinct), broadcast_(values.size() == 1) {
  if (values.ndim() != 1)
    throw py::type_error(std::string(argument) + " must reach the module as a one-dimensional array");
  checkColumnLength(static_cast<std::size_t>(values.size()), argument, rows);
  const char kind = values.dtype().kind();
  // Object items need the interpreter lock to be read, so they are all copied now. The raw
  // pointer, stride and item size stay unused for this layout.
  if (kind == 'O') {
    array_ = values;
    readObjects(missingAllowed);
    return;
  }
  if (kind != 'U' && kind != 'S') {
    throw py::type_error(std::string(argument) + " must be str, not an array of " +
                         std::string(py::str(static_cast<const py::object&>(values.dtype()))));
  }
  layout_ = kind == 'U' ? Layout::kCodePoints : Layout::kBytes;
  // The array is held because data_ points into it. Stride and item size are read from this one,
  // not from `values`, as a byte-swapped copy may be laid out differently.
  array_ = nativeArray(values);
  data_ = static_cast<const char*>(array_.data());
  stride_ = array_.ndim() == 1 ? array_.strides(0) : 0;
  itemSize_ = static_cast<std::size_t>(array_.itemsize());
}

// Stores each different text once and a number for each row: SH, SH, SZ, None become the texts SH
// and SZ with the indices 0, 0, 1 and kMissing.
void TextColumn::readObjects(bool missingAllowed) {
  const std::size_t size = static_cast<std::size_t>(array_.size());
  index_.reserve(size);
  std::unordered_map<std::string_view, std::uint32_t> known;
  PyObject* previous = nullptr;
  std::uint32_t previousIndex = kMissing;
  const char* base = static_cast<const char*>(array_.data());
  for (std::size_t row = 0; row < size; ++row) {
    PyObject* item = *reinterpret_cast<PyObject* const*>(base + static_cast<py::ssize_t>(row) * array_.strides(0));
    // The same object as in the row above keeps its index, which spares the type check and the
    // hash lookup in columns that repeat one string object.
    if (item != previous) {
      previous = item;
      if (PyUnicode_Check(item)) {
        Py_ssize_t length = 0;
        const char* text = PyUnicode_AsUTF8AndSize(item, &length);
        if (text == nullptr) throw py::error_already_set();  // a lone surrogate: UnicodeEncodeError
        const std::string_view view(text, static_cast<std::size_t>(length));
        auto found = known.find(view);
        if (found == known.end()) {
          distinct_.emplace_back(view);
          // The key views the copy in distinct_, not Python's buffer, so distinct_ must not move
          // its elements as it grows.
          found = known.emplace(distinct_.back(), static_cast<std::uint32_t>(distinct_.size() - 1)).first;
        }
        previousIndex = found->second;
      } else if (missingAllowed && isMissingValue(item)) {
        previousIndex = kMissing;
      } else {
        throw py::type_error(std::string(argument_) + " must be str, not " + Py_TYPE(item)->tp_name);
      }
    }
    index_.push_back(previousIndex);
  }
}

bool TextColumn::given(std::size_t row) const {
  return layout_ != Layout::kDistinct || index_[broadcast_ ? 0 : row] != kMissing;
}

// For str and bytes arrays the reference points to scratch_ and holds only until another row is
// read; asking for the same row again is fine. Because const calls write that buffer, two threads
// must not read one column at once.
const std::string& TextColumn::at(std::size_t row) const {
  if (broadcast_) row = 0;
  if (layout_ == Layout::kDistinct) {
    // Static because a reference is returned: a missing value reads as an empty text, and given()
    // tells the two apart.
    static const std::string kNone;
    const std::uint32_t index = index_[row];
    return index == kMissing ? kNone : distinct_[index];
  }
  return row == scratchRow_ ? scratch_ : decode(row);
}

// Trailing NULs are padding, as numpy reads them.
const std::string& TextColumn::decode(std::size_t row) const {
  // The row is made signed before multiplying, since a reversed numpy view has a negative stride.
  const char* item = data_ + static_cast<py::ssize_t>(row) * stride_;
  scratch_.clear();
  if (layout_ == Layout::kBytes) {
    std::size_t length = itemSize_;
    while (length > 0 && item[length - 1] == '\0') --length;
    scratch_.assign(item, length);
  } else {
    // Four bytes to a code point: "SH" in a U6 array has 24 bytes, so length starts at 6 and drops
    // to 2. memcpy is used because an item need not be aligned, and NULs inside the text are kept.
    std::size_t length = itemSize_ / 4;
    std::uint32_t point = 0;
    while (length > 0 && (std::memcpy(&point, item + (length - 1) * 4, 4), point == 0)) --length;
    for (std::size_t i = 0; i < length; ++i) {
      std::memcpy(&point, item + i * 4, 4);
      if (isSurrogateOrBeyond(point)) {
        // Raised without the interpreter lock: pybind11's exception holds a
        // message only, translated once the lock is back.
        scratchRow_ = static_cast<std::size_t>(-1);
        throw py::value_error(std::string(argument_) + ": row " + std::to_string(row) +
                              " holds a code point no UTF-8 can carry (surrogates not allowed)");
      }
      appendUtf8(scratch_, point);
    }
  }
  // Set only once the text is complete, so that at() never takes a half-built buffer for this
  // row's text.
  scratchRow_ = row;
  return scratch_;
}

}  // namespace python_module
}  // namespace ttservice
