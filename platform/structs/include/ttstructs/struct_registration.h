#ifndef TTSTRUCTS_STRUCT_REGISTRATION_H_
#define TTSTRUCTS_STRUCT_REGISTRATION_H_

struct lua_State;

namespace ttservice {

// Registers the concrete record classes into the state's globals, each with
// IData as its Lua base, a constructor without arguments and, for the
// management records, the read-write property m_nInstitutionId:
// CProduct, CCategoryInfo, CAccountGroup, CProductGroup, CItsmAccountInfo,
// CItsmInstrumentFeeBasicInfo, CItsmRcApprovalInfo, CItsmManagerInfo,
// CItsmRcTemplate, CItsmAuthTemplate, CItsmRcTemplateGroup,
// CDynamicIndexInfo, CAccountInfo and CPriceData. IData itself must be
// registered in the state first (by the library's record block). Returns true.
bool init_Structs(lua_State* L);

// Registers the management enumerations as global Lua numbers: the structure
// numbers ITSM_STRUCT_PRODUCT 564, ITSM_STRUCT_CATEGORY 614,
// ITSM_STRUCT_ACCOUNT_GROUP 625, ITSM_STRUCT_PRODUCT_GROUP 651,
// ITSM_STRUCT_ACCOUNT 12203, ITSM_STRUCT_INSTRUMENT_FEE 12236,
// ITSM_STRUCT_RC_APPROVAL 12244, ITSM_STRUCT_MANAGER 12247,
// ITSM_STRUCT_RC_TEMPLATE 12253, ITSM_STRUCT_AUTH_TEMPLATE 12321,
// ITSM_STRUCT_RC_TEMPLATE_GROUP 12373, ITSM_STRUCT_DYNAMIC_INDEX 12400,
// and the common field ids ITSM_FIELD_ID 1, ITSM_FIELD_NAME 2,
// ITSM_FIELD_INSTITUTION_ID 3. Returns true.
bool init_ItsmEnums(lua_State* L);

}  // namespace ttservice

#endif  // TTSTRUCTS_STRUCT_REGISTRATION_H_
