#ifndef TTSERVICE_LUA_STATE_H_
#define TTSERVICE_LUA_STATE_H_

#include "ttservice/export.h"

struct lua_State;

namespace ttservice {

// Creates a Lua 5.1 state ready for the client's scripts: the standard libraries,
// the class binding layer, the sibling libraries' registrations (BSON, mathematics, lists,
// enumerations, structures), the record and error classes and the log level
// constants LLV_DEBUG (1) to LLV_FATAL (5). Returns nullptr when Lua cannot
// create a state. The caller owns the state and closes it with lua_close.
// An exception thrown while the state is being set up closes the partly
// built state and then passes to the caller.
TTSERVICE_EXPORT lua_State* initBaseLua();

}  // namespace ttservice

#endif  // TTSERVICE_LUA_STATE_H_
