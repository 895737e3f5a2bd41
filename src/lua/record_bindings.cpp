// The record block: FieldDes, StructDes, IData, IDataVec and the market trade
// status constants.
#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

#include "lua/lua_bindings.h"
#include "lua/pointer_list_binding.h"
#include "ttrecord/i_data.h"
#include "ttrecord/lua_constants.h"

namespace ttservice {
namespace {

// Descriptors are shared by every record of a structure, so scripts see their
// class-typed members as constant references: readable, never writable. The
// dependency keeps the Lua object of the descriptor alive while such a
// reference lives.
const std::vector<std::string>& fieldNames(const FieldDes& field) { return field.m_strName; }
const std::map<int, FieldDes>& structFields(const StructDes& des) { return des.m_fields; }
int fieldType(const FieldDes& field) { return static_cast<int>(field.m_nType); }

luabind::scope fieldDesClass() {
  return luabind::class_<FieldDes>("FieldDes")
      .def_readonly("m_nId", &FieldDes::m_nId)
      .property("m_nType", &fieldType)
      .property("m_strName", &fieldNames, luabind::dependency(luabind::result, _1));
}

luabind::scope structDesClass() {
  return luabind::class_<StructDes>("StructDes")
      .def_readonly("m_nId", &StructDes::m_nId)
      .def_readonly("m_nBaseId", &StructDes::m_nBaseId)
      .def_readonly("m_strName", &StructDes::m_strName)
      .property("m_fields", &structFields, luabind::dependency(luabind::result, _1));
}

// The twelve setData overloads, one row each, in the order scripts see them.
template <class Class>
Class& defineWriters(Class& cls, const char* name) {
  return cls.def(name, static_cast<void (IData::*)(int, const bool&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const int&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const std::int64_t&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const double&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const std::string&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const IDataPtr&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const std::vector<bool>&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const std::vector<int>&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const std::vector<std::int64_t>&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const std::vector<double>&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const std::vector<std::string>&)>(&IData::setData))
      .def(name, static_cast<void (IData::*)(int, const IDataVec&)>(&IData::setData));
}

luabind::scope iDataClass() {
  luabind::class_<IData, IDataPtr> cls("IData");
  // The descriptor is process-wide: handed out as a plain reference that
  // neither the script owns nor keeps the record alive.
  cls.def("getStructDes", &IData::getStructDes)
      .def("getBool", &IData::getBool)
      .def("getInt", &IData::getInt)
      .def("getLong", &IData::getLong)
      .def("getDouble", &IData::getDouble)
      .def("getString", &IData::getString)
      .def("getIData", &IData::getIData)
      .def("getVBool", &IData::getVBool)
      .def("getVInt", &IData::getVInt)
      .def("getVLong", &IData::getVLong)
      .def("getVDouble", &IData::getVDouble)
      .def("getVString", &IData::getVString)
      .def("getVIData", &IData::getVIData);
  defineWriters(cls, "setData");
  // getData is a second name of the writers: it writes and returns nothing.
  defineWriters(cls, "getData");
  cls.def("getKey", &IData::getKey).def("toString", &IData::toString).def("toBson", &IData::toBson);
  return cls;
}

const LuaConstant kMarketTradeStatusFlags[] = {
    {"MARKET_TRADE_STATUS_FLAG_NONE", 0},
    {"MARKET_TRADE_STATUS_FLAG_ORDER", 1},
    {"MARKET_TRADE_STATUS_FLAG_CANCEL", 2},
    {"MARKET_TRADE_STATUS_FLAG_TRADE", 3},
};

}  // namespace

bool init_BaseTypes(lua_State* L) {
  // clang-format off
  luabind::module(L)[
      fieldDesClass(),
      structDesClass(),
      iDataClass(),
      PointerListBinding<IData>::luaClass("IDataVec")];
  // clang-format on
  setLuaConstants(L, kMarketTradeStatusFlags);
  return true;
}

}  // namespace ttservice
