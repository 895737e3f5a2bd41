#include <cstdint>
#include <map>

#include "list_binding.h"
#include "ttluawrapper/lua_wrapper.h"
#include "ttrecord/field_des.h"
#include "ttrecord/lua_init_hook.h"

namespace luawrapper {
namespace {

using FieldDesMap = std::map<int, ttservice::FieldDes>;

int mapSize(const FieldDesMap& fields) { return static_cast<int>(fields.size()); }

bool mapHas(const FieldDesMap& fields, int id) { return fields.count(id) > 0; }

// nil for an id the map does not hold.
const ttservice::FieldDes* mapGet(const FieldDesMap& fields, int id) {
  const auto it = fields.find(id);
  return it == fields.end() ? nullptr : &it->second;
}

std::vector<int> mapKeys(const FieldDesMap& fields) {
  std::vector<int> keys;
  keys.reserve(fields.size());
  for (const auto& entry : fields) keys.push_back(entry.first);
  return keys;
}

}  // namespace

bool initBase(lua_State* L) {
  if (!ttservice::lua_init_hook::enterLuaInitialiser("initBase")) return false;
  using luabind::class_;
  // clang-format off
  luabind::module(L)[
      listClass<bool>("BoolVec"),
      listClass<int>("IntVec"),
      listClass<std::int64_t>("LongVec"),
      listClass<double>("DoubleVec"),
      listClass<std::string>("StringVec"),
      // The descriptor handed out refers into the map, so it keeps the map alive.
      class_<FieldDesMap>("FieldDesMap")
          .def("size", &mapSize)
          .def("has", &mapHas)
          .def("get", &mapGet, luabind::dependency(luabind::result, _1))
          .def("keys", &mapKeys)];
  // clang-format on
  return true;
}

}  // namespace luawrapper
