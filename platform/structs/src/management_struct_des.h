#ifndef TTSTRUCTS_SRC_MANAGEMENT_STRUCT_DES_H_
#define TTSTRUCTS_SRC_MANAGEMENT_STRUCT_DES_H_

#include "ttrecord/struct_des.h"

namespace ttservice {

// The descriptor every management record shares in shape: an id, a name and
// the institution id as fields, keyed by the id.
StructDes makeManagementStructDes(int structId, const char* name);

}  // namespace ttservice

#endif  // TTSTRUCTS_SRC_MANAGEMENT_STRUCT_DES_H_
