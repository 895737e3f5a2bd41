/*
 * Builds the common descriptor of the management records, with only the structure number and name
 * supplied by the caller.
 */
#include "management_struct_des.h"

#include "ttstructs/institution_record.h"

namespace ttservice {

StructDes makeManagementStructDes(int structId, const char* name) {
  StructDes des;
  des.m_nId = structId;
  des.m_strName = name;
  const FieldDes fields[] = {
      {CInstitutionRecord::kId, EDT_STRING, {"id"}},
      {CInstitutionRecord::kName, EDT_STRING, {"name"}},
      {CInstitutionRecord::kInstitutionIdField, EDT_INT, {"institutionId"}},
  };
  // Fields are stored under their own ids, which lets StructDes::findField look them up by number.
  for (const FieldDes& field : fields) des.m_fields.emplace(field.m_nId, field);
  des.m_keyFields = {CInstitutionRecord::kId};
  return des;
}

}  // namespace ttservice
