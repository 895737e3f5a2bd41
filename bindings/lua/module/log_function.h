#ifndef TTSERVICE_BINDINGS_LUA_MODULE_LOG_FUNCTION_H_
#define TTSERVICE_BINDINGS_LUA_MODULE_LOG_FUNCTION_H_

#include <lua.hpp>

namespace ttservice {
namespace lua_module {

// The log levels of scripts, LLV_DEBUG (1) to LLV_FATAL (5), as initBaseLua
// sets them.
struct LogLevel {
  const char* name;
  int value;
};
extern const LogLevel kLogLevels[5];

// log(level, ...): writes "LEVEL: v1<TAB>v2..." to standard error, the
// values through tostring as print does; a level that is not one of
// LLV_DEBUG to LLV_FATAL raises an error. The module's tt.log and the
// tool's global log are this one function, so that a script logs the same
// under the standalone interpreter and under the tool.
int scriptLog(lua_State* L);

}  // namespace lua_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_LUA_MODULE_LOG_FUNCTION_H_
