#ifndef TTSERVICE_PLATFORM_LUAWRAPPER_SRC_LIST_BINDING_H_
#define TTSERVICE_PLATFORM_LUAWRAPPER_SRC_LIST_BINDING_H_

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

namespace luawrapper {

// Checks a zero-based index from Lua. It arrives as a Lua number, so a
// fraction, a negative or an index at or past the end raises
// std::out_of_range, which luabind turns into a Lua error.
inline std::size_t checkedIndex(double index, std::size_t size) {
  if (!(index >= 0) || index >= static_cast<double>(size) || index != std::floor(index)) {
    throw std::out_of_range("index " + std::to_string(index) + " out of range for a list of size " +
                            std::to_string(size));
  }
  return static_cast<std::size_t>(index);
}

// Free-function members: std::vector's own are noexcept, which luabind cannot bind.
template <class T>
int listSize(const std::vector<T>& list) {
  return static_cast<int>(list.size());
}

template <class T>
T listAt(const std::vector<T>& list, double index) {
  return list[checkedIndex(index, list.size())];
}

template <class T>
void listPushBack(std::vector<T>& list, const T& value) {
  list.push_back(value);
}

// The Lua class of std::vector<T>: T(), size, at, push_back.
template <class T>
luabind::class_<std::vector<T>> listClass(const char* name) {
  return luabind::class_<std::vector<T>>(name)
      .def(luabind::constructor<>())
      .def("size", &listSize<T>)
      .def("at", &listAt<T>)
      .def("push_back", &listPushBack<T>);
}

}  // namespace luawrapper

#endif  // TTSERVICE_PLATFORM_LUAWRAPPER_SRC_LIST_BINDING_H_
