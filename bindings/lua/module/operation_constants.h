#ifndef TTSERVICE_BINDINGS_LUA_MODULE_OPERATION_CONSTANTS_H_
#define TTSERVICE_BINDINGS_LUA_MODULE_OPERATION_CONSTANTS_H_

#include <cstddef>

#include "ttservice/operation_type.h"

namespace ttservice {
namespace lua_module {

struct OperationConstant {
  const char* name;
  EOperationType value;
};

// Every enumerator of EOperationType under its own name, in declaration order.
extern const OperationConstant kOperationConstants[];
extern const std::size_t kOperationConstantCount;

}  // namespace lua_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_LUA_MODULE_OPERATION_CONSTANTS_H_
