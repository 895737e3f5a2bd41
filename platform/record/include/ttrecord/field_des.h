#ifndef TTRECORD_FIELD_DES_H_
#define TTRECORD_FIELD_DES_H_

#include <string>
#include <vector>

#include "ttrecord/ext_data_type.h"

namespace ttservice {

// Describes one field of a structure. m_strName lists the field's names:
// the first is its key name (used by toString and toBson), any further ones
// are display names or aliases.
struct FieldDes {
  int m_nId = 0;
  EXT_DATA_TYPE m_nType = EDT_NONE;
  std::vector<std::string> m_strName;

  FieldDes() = default;
  FieldDes(int id, EXT_DATA_TYPE type, std::vector<std::string> names)
      : m_nId(id), m_nType(type), m_strName(std::move(names)) {}

  // The key name, or the decimal field id when the field has no name.
  std::string keyName() const;
};

}  // namespace ttservice

#endif  // TTRECORD_FIELD_DES_H_
