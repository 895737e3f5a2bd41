#ifndef TTLUAWRAPPER_LUA_WRAPPER_H_
#define TTLUAWRAPPER_LUA_WRAPPER_H_

struct lua_State;

// The Lua wrapper library: registrations of general-purpose types that every
// Lua state of the client carries. Each takes a state on which the class
// binding layer has been opened and returns true once it has registered its names (false only
// when told to fail through the stand-ins' test probe).
namespace luawrapper {

// Registers the BSON document class BSONObj: BSONObj() (the empty document),
// BSONObj(json) (raises a Lua error for bad JSON), jsonString, isEmpty,
// objsize, and == between documents.
bool init_Bson(lua_State* L);

// Registers the table TTMath of numeric helpers: round(x, digits),
// isEqual(a, b) (relative tolerance 1e-9), isZero(x).
bool init_Math(lua_State* L);

// Registers the list classes BoolVec, IntVec, LongVec, DoubleVec and
// StringVec (constructor, size, at with a range-tested zero-based index,
// push_back) and FieldDesMap, the map of field descriptors (size, has(id),
// get(id) giving the FieldDes or nil, keys() giving an IntVec in ascending
// order).
bool initBase(lua_State* L);

}  // namespace luawrapper

#endif  // TTLUAWRAPPER_LUA_WRAPPER_H_
