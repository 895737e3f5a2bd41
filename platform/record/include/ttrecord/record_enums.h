#ifndef TTRECORD_RECORD_ENUMS_H_
#define TTRECORD_RECORD_ENUMS_H_

struct lua_State;

namespace ttservice {

// How a record changed, as the data centre reports it with a record.
enum EDataChangeType {
  DCT_ADD = 1,
  DCT_UPDATE = 2,
  DCT_REMOVE = 3,
};

// Registers EXT_DATA_TYPE into the state's globals as Lua numbers:
// EDT_NONE 0, EDT_BOOL 1, EDT_INT 2, EDT_LONG 3, EDT_DOUBLE 4, EDT_STRING 5,
// EDT_IDATA 6, EDT_VBOOL 7, EDT_VINT 8, EDT_VLONG 9, EDT_VDOUBLE 10,
// EDT_VSTRING 11, EDT_VIDATA 12. Returns true.
bool init_Enums(lua_State* L);

// Registers EDataChangeType as the globals DCT_ADD 1, DCT_UPDATE 2,
// DCT_REMOVE 3. Returns true.
bool init_ExtraEnums(lua_State* L);

}  // namespace ttservice

#endif  // TTRECORD_RECORD_ENUMS_H_
