#include "ttrecord/ext_data_type.h"

namespace ttservice {

const char* extDataTypeName(EXT_DATA_TYPE type) {
  // Indexed by the enumeration's value.
  static const char* const kNames[] = {"none",  "bool", "int",   "long",    "double",  "string", "idata",
                                       "vbool", "vint", "vlong", "vdouble", "vstring", "vidata"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < static_cast<int>(sizeof kNames / sizeof kNames[0]) ? kNames[index] : "none";
}

}  // namespace ttservice
