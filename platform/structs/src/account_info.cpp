/*
 * Builds the descriptor of account records once, on first use, and hands that one object to each
 * CAccountInfo as it is constructed.
 */
#include "ttstructs/account_info.h"

namespace ttservice {
namespace {

StructDes makeAccountStructDes() {
  StructDes des;
  des.m_nId = CAccountInfo::kStructId;
  des.m_strName = "CAccountInfo";
  const FieldDes fields[] = {
      {CAccountInfo::kAccountId, EDT_STRING, {"accountId"}},
      {CAccountInfo::kAccountName, EDT_STRING, {"accountName"}},
      {CAccountInfo::kBrokerId, EDT_STRING, {"brokerId"}},
      {CAccountInfo::kAccountType, EDT_INT, {"accountType"}},
  };
  for (const FieldDes& field : fields) des.m_fields.emplace(field.m_nId, field);
  // Broker and account id form the key together, so neither identifies an account by itself.
  des.m_keyFields = {CAccountInfo::kBrokerId, CAccountInfo::kAccountId};
  return des;
}

}  // namespace

// structDes() is static, so it can be called before the IData base exists.
CAccountInfo::CAccountInfo() : IData(structDes()) {}

const StructDes& CAccountInfo::structDes() {
  static const StructDes des = makeAccountStructDes();
  return des;
}

}  // namespace ttservice
