/*
 * Publishes the structure numbers and common field ids of the management records to Lua as global
 * numbers. The table takes its values from the record classes, so scripts and C++ share one
 * definition, and init_ItsmEnums writes it into the given state.
 */
#include "ttrecord/lua_constants.h"
#include "ttrecord/lua_init_hook.h"
#include "ttstructs/management_records.h"
#include "ttstructs/struct_registration.h"

namespace ttservice {
namespace {

// Changing a kStructId changes the Lua value with it; a new management record needs its own row
// here to be visible to scripts.
const LuaConstant kItsmConstants[] = {
    {"ITSM_STRUCT_PRODUCT", CProduct::kStructId},
    {"ITSM_STRUCT_CATEGORY", CCategoryInfo::kStructId},
    {"ITSM_STRUCT_ACCOUNT_GROUP", CAccountGroup::kStructId},
    {"ITSM_STRUCT_PRODUCT_GROUP", CProductGroup::kStructId},
    {"ITSM_STRUCT_ACCOUNT", CItsmAccountInfo::kStructId},
    {"ITSM_STRUCT_INSTRUMENT_FEE", CItsmInstrumentFeeBasicInfo::kStructId},
    {"ITSM_STRUCT_RC_APPROVAL", CItsmRcApprovalInfo::kStructId},
    {"ITSM_STRUCT_MANAGER", CItsmManagerInfo::kStructId},
    {"ITSM_STRUCT_RC_TEMPLATE", CItsmRcTemplate::kStructId},
    {"ITSM_STRUCT_AUTH_TEMPLATE", CItsmAuthTemplate::kStructId},
    {"ITSM_STRUCT_RC_TEMPLATE_GROUP", CItsmRcTemplateGroup::kStructId},
    {"ITSM_STRUCT_DYNAMIC_INDEX", CDynamicIndexInfo::kStructId},
    {"ITSM_FIELD_ID", CInstitutionRecord::kId},
    {"ITSM_FIELD_NAME", CInstitutionRecord::kName},
    {"ITSM_FIELD_INSTITUTION_ID", CInstitutionRecord::kInstitutionIdField},
};

}  // namespace

bool init_ItsmEnums(lua_State* L) {
  // When the hook refuses entry, the function returns false and sets no constant.
  if (!lua_init_hook::enterLuaInitialiser("init_ItsmEnums")) return false;
  setLuaConstants(L, kItsmConstants);
  return true;
}

}  // namespace ttservice
