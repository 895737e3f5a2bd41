#include <luabind/luabind.hpp>
#include <luabind/operator.hpp>
#include <luabind/shared_ptr_converter.hpp>

#include "ttbson/bson_obj.h"
#include "ttluawrapper/lua_wrapper.h"
#include "ttrecord/lua_init_hook.h"

namespace luawrapper {
namespace {

// Free functions: luabind cannot take the address of some members directly
// and these keep the bound surface explicit.
std::string jsonString(const bson::BSONObj& doc) { return doc.jsonString(); }
bool isEmpty(const bson::BSONObj& doc) { return doc.isEmpty(); }
int objsize(const bson::BSONObj& doc) { return doc.objsize(); }

}  // namespace

bool init_Bson(lua_State* L) {
  if (!ttservice::lua_init_hook::enterLuaInitialiser("init_Bson")) return false;
  // clang-format off
  luabind::module(L)[
      luabind::class_<bson::BSONObj>("BSONObj")
          .def(luabind::constructor<>())
          .def(luabind::constructor<const std::string&>())
          .def("jsonString", &jsonString)
          .def("isEmpty", &isEmpty)
          .def("objsize", &objsize)
          .def(luabind::const_self == luabind::const_self)];
  // clang-format on
  return true;
}

}  // namespace luawrapper
