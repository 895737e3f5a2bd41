#include <luabind/luabind.hpp>

#include "ttrecord/lua_init_probe.h"
#include "ttstructs/account_info.h"
#include "ttstructs/management_records.h"
#include "ttstructs/price_data.h"
#include "ttstructs/struct_registration.h"

namespace ttservice {
namespace {

int institutionId(const CInstitutionRecord& record) { return record.m_nInstitutionId; }
void setInstitutionId(CInstitutionRecord& record, int id) { record.m_nInstitutionId = id; }

// A record class with IData as its base, held by shared pointer like every record.
template <class Record>
luabind::class_<Record, luabind::bases<IData>, boost::shared_ptr<Record>> recordClass(const char* name) {
  return luabind::class_<Record, luabind::bases<IData>, boost::shared_ptr<Record>>(name).def(
      luabind::constructor<>());
}

// A management record class: a record class with its institution identifier.
template <class Record>
luabind::class_<Record, luabind::bases<IData>, boost::shared_ptr<Record>> managementClass(const char* name) {
  return recordClass<Record>(name).property("m_nInstitutionId", &institutionId, &setInstitutionId);
}

}  // namespace

bool init_Structs(lua_State* L) {
  if (!lua_init_probe::enterLuaInitialiser("init_Structs")) return false;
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
  return true;
}

}  // namespace ttservice
