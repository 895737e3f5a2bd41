#ifndef TTSERVICE_PLATFORM_STRUCTS_SRC_MANAGEMENT_STRUCT_DES_H_
#define TTSERVICE_PLATFORM_STRUCTS_SRC_MANAGEMENT_STRUCT_DES_H_

#include "ttrecord/struct_des.h"

namespace ttservice {

// The descriptor every management record shares in shape: an id, a name and
// the institution id as fields, keyed by the id.
StructDes makeManagementStructDes(int structId, const char* name);

}  // namespace ttservice

#endif  // TTSERVICE_PLATFORM_STRUCTS_SRC_MANAGEMENT_STRUCT_DES_H_
