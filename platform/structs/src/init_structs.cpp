#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

#include "ttrecord/lua_init_hook.h"
#include "ttstructs/account_info.h"
#include "ttstructs/management_records.h"
#include "ttstructs/price_data.h"
#include "ttstructs/struct_registration.h"

namespace ttservice {
namespace {

// Accessors per concrete class: Lua knows no CInstitutionRecord to convert to.
template <class Record>
int institutionId(const Record& record) {
  return record.m_nInstitutionId;
}

template <class Record>
void setInstitutionId(Record& record, int id) {
  record.m_nInstitutionId = id;
}

// A record class with IData as its base, held by shared pointer like every record.
template <class Record>
luabind::class_<Record, luabind::bases<IData>, boost::shared_ptr<Record>> recordClass(const char* name) {
  return luabind::class_<Record, luabind::bases<IData>, boost::shared_ptr<Record>>(name).def(luabind::constructor<>());
}

// A management record class: a record class with its institution identifier.
template <class Record>
luabind::class_<Record, luabind::bases<IData>, boost::shared_ptr<Record>> managementClass(const char* name) {
  return recordClass<Record>(name).property("m_nInstitutionId", &institutionId<Record>, &setInstitutionId<Record>);
}

}  // namespace

bool init_Structs(lua_State* L) {
  if (!lua_init_hook::enterLuaInitialiser("init_Structs")) return false;
  // clang-format off
  luabind::module(L)[
      managementClass<CProduct>("CProduct"),
      managementClass<CCategoryInfo>("CCategoryInfo"),
      managementClass<CAccountGroup>("CAccountGroup"),
      managementClass<CProductGroup>("CProductGroup"),
      managementClass<CItsmAccountInfo>("CItsmAccountInfo"),
      managementClass<CItsmInstrumentFeeBasicInfo>("CItsmInstrumentFeeBasicInfo"),
      managementClass<CItsmRcApprovalInfo>("CItsmRcApprovalInfo"),
      managementClass<CItsmManagerInfo>("CItsmManagerInfo"),
      managementClass<CItsmRcTemplate>("CItsmRcTemplate"),
      managementClass<CItsmAuthTemplate>("CItsmAuthTemplate"),
      managementClass<CItsmRcTemplateGroup>("CItsmRcTemplateGroup"),
      managementClass<CDynamicIndexInfo>("CDynamicIndexInfo"),
      recordClass<CAccountInfo>("CAccountInfo"),
      recordClass<CPriceData>("CPriceData")];
  // clang-format on
  return true;
}

}  // namespace ttservice
