#ifndef TTRECORD_STRUCT_DES_H_
#define TTRECORD_STRUCT_DES_H_

#include <map>
#include <string>
#include <vector>

#include "ttrecord/field_des.h"

namespace ttservice {

// Describes a structure: its number, the number of the structure it extends
// (0 for none), its name and its fields ordered by field id. One descriptor is
// shared by every record of the structure and lives for the whole process, so
// records refer to it rather than copy it.
struct StructDes {
  int m_nId = 0;
  int m_nBaseId = 0;
  std::string m_strName;
  std::map<int, FieldDes> m_fields;
  // Field ids whose values, in this order, make up IData::getKey().
  std::vector<int> m_keyFields;

  // The descriptor of a record that belongs to no structure: number 0, no fields.
  static const StructDes& none();

  // The field's descriptor, or nullptr when the structure does not describe it.
  const FieldDes* findField(int fieldId) const;
};

}  // namespace ttservice

#endif  // TTRECORD_STRUCT_DES_H_
