#ifndef TTSERVICE_SRC_LUA_POINTER_LIST_BINDING_H_
#define TTSERVICE_SRC_LUA_POINTER_LIST_BINDING_H_

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

namespace ttservice {

// Bindings of a list of shared pointers (IDataVec, TTErrorVec). Elements are
// shared, never copied: an element read with at() is the same object.
template <class T>
struct PointerListBinding {
  typedef std::vector<boost::shared_ptr<T>> List;

  static int size(const List& list) { return static_cast<int>(list.size()); }

  // The index arrives as a Lua number: a fraction, a negative or an index
  // at or past the end raises std::out_of_range, which becomes a Lua error.
  static boost::shared_ptr<T> at(const List& list, double index) {
    if (!(index >= 0) || index >= static_cast<double>(list.size()) || index != std::floor(index)) {
      throw std::out_of_range("index " + std::to_string(index) + " out of range for a list of size " +
                              std::to_string(list.size()));
    }
    return list[static_cast<std::size_t>(index)];
  }

  static void push_back(List& list, const boost::shared_ptr<T>& element) { list.push_back(element); }

  // The Lua class: Name(), size, at, push_back.
  static luabind::class_<List> luaClass(const char* name) {
    return luabind::class_<List>(name)
        .def(luabind::constructor<>())
        .def("size", &size)
        .def("at", &at)
        .def("push_back", &push_back);
  }
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_LUA_POINTER_LIST_BINDING_H_
