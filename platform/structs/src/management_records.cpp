/*
 * Gives each management record class its constructor and its descriptor. A constructor passes
 * structDes() through CInstitutionRecord to IData, and structDes() builds the descriptor on the
 * first call through makeManagementStructDes. The classes have the same fields and key, and differ
 * in structure number and name.
 */
#include "ttstructs/management_records.h"

#include "management_struct_des.h"

namespace ttservice {

// The static structDes() may run before the base is constructed. The institution id member is not
// set here and starts at 0 from its initialiser in CInstitutionRecord.
CProduct::CProduct() : CInstitutionRecord(structDes()) {}
const StructDes& CProduct::structDes() {
  // The local static is initialised once, even with concurrent first calls, and later calls return
  // the same object. Unqualified kStructId means this class's own number, 564 here, while the name
  // is a literal that must be kept in step by hand.
  static const StructDes des = makeManagementStructDes(kStructId, "CProduct");
  return des;
}

CCategoryInfo::CCategoryInfo() : CInstitutionRecord(structDes()) {}
const StructDes& CCategoryInfo::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CCategoryInfo");
  return des;
}

CAccountGroup::CAccountGroup() : CInstitutionRecord(structDes()) {}
const StructDes& CAccountGroup::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CAccountGroup");
  return des;
}

CProductGroup::CProductGroup() : CInstitutionRecord(structDes()) {}
const StructDes& CProductGroup::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CProductGroup");
  return des;
}

CItsmAccountInfo::CItsmAccountInfo() : CInstitutionRecord(structDes()) {}
const StructDes& CItsmAccountInfo::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CItsmAccountInfo");
  return des;
}

CItsmInstrumentFeeBasicInfo::CItsmInstrumentFeeBasicInfo() : CInstitutionRecord(structDes()) {}
const StructDes& CItsmInstrumentFeeBasicInfo::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CItsmInstrumentFeeBasicInfo");
  return des;
}

CItsmRcApprovalInfo::CItsmRcApprovalInfo() : CInstitutionRecord(structDes()) {}
const StructDes& CItsmRcApprovalInfo::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CItsmRcApprovalInfo");
  return des;
}

CItsmManagerInfo::CItsmManagerInfo() : CInstitutionRecord(structDes()) {}
const StructDes& CItsmManagerInfo::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CItsmManagerInfo");
  return des;
}

CItsmRcTemplate::CItsmRcTemplate() : CInstitutionRecord(structDes()) {}
const StructDes& CItsmRcTemplate::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CItsmRcTemplate");
  return des;
}

CItsmAuthTemplate::CItsmAuthTemplate() : CInstitutionRecord(structDes()) {}
const StructDes& CItsmAuthTemplate::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CItsmAuthTemplate");
  return des;
}

CItsmRcTemplateGroup::CItsmRcTemplateGroup() : CInstitutionRecord(structDes()) {}
const StructDes& CItsmRcTemplateGroup::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CItsmRcTemplateGroup");
  return des;
}

// The number 12400 also reaches Lua as ITSM_STRUCT_DYNAMIC_INDEX, read from the same kStructId, so
// the two cannot drift apart.
CDynamicIndexInfo::CDynamicIndexInfo() : CInstitutionRecord(structDes()) {}
const StructDes& CDynamicIndexInfo::structDes() {
  static const StructDes des = makeManagementStructDes(kStructId, "CDynamicIndexInfo");
  return des;
}

}  // namespace ttservice
