#ifndef TTSERVICE_SRC_LUA_LUA_BINDINGS_H_
#define TTSERVICE_SRC_LUA_LUA_BINDINGS_H_

struct lua_State;

namespace ttservice {

// Registers the record block (FieldDes, StructDes, IData, IDataVec) into the
// globals, then the market trade status constants. luabind must be open on
// the state. Always returns true.
bool init_BaseTypes(lua_State* L);

// Registers the error block (TTError, TTErrorVec) into the globals.
void init_ErrorTypes(lua_State* L);

// Makes debug.getmetatable answer what getmetatable answers for a value whose
// metatable is protected (a __metatable field), as luabind's classes and
// objects are, so that scripts cannot reach their internal metamethods.
void protectDebugGetmetatable(lua_State* L);

// Puts a guard in front of luabind's dispatch of the binary operators, which
// crashes when the left operand is not a bound object (`1 * p`).
void guardOperatorDispatch(lua_State* L);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_LUA_LUA_BINDINGS_H_
