/*
 * Looks up a structure's fields by id and picks the text name of a field, with fallbacks for
 * missing names and ids.
 */
#include "ttrecord/struct_des.h"

namespace ttservice {

std::string FieldDes::keyName() const {
  // Only the first name counts: a field with id 7 whose first name is empty gives "7", even if it
  // has later names.
  return m_strName.empty() || m_strName.front().empty() ? std::to_string(m_nId) : m_strName.front();
}

const StructDes& StructDes::none() {
  static const StructDes des;
  return des;
}

// The pointer leads into m_fields, so it is valid only while this descriptor keeps that entry; an
// unknown id gives nullptr.
const FieldDes* StructDes::findField(int fieldId) const {
  const auto it = m_fields.find(fieldId);
  return it == m_fields.end() ? nullptr : &it->second;
}

}  // namespace ttservice
