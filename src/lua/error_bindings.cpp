// The error block: TTError and TTErrorVec.
#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

#include "lua/lua_bindings.h"
#include "lua/pointer_list_binding.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// The boost::shared_ptr holder on TTError matches the element type of TTErrorVec, so an error
// built in a script can be pushed into the list and read back as the same object. luabind must
// already be open on L.
void init_ErrorTypes(lua_State* L) {
  using luabind::class_;
  using luabind::constructor;
  // clang-format off
  luabind::module(L)[
      class_<TTError, boost::shared_ptr<TTError>>("TTError")
          .def(constructor<>())
          .def(constructor<int>())
          .def(constructor<int, std::string>())
          .def("setErrorId", &TTError::setErrorId)
          .def("setErrorMsg", &TTError::setErrorMsg)
          .def("isSuccess", &TTError::isSuccess)
          .def("errorID", &TTError::errorID)
          .def("errorMsg", &TTError::errorMsg),
      PointerListBinding<TTError>::luaClass("TTErrorVec")];
  // clang-format on
}

}  // namespace ttservice
