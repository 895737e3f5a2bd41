#include "ttrecord/record_enums.h"

#include "ttrecord/ext_data_type.h"
#include "ttrecord/lua_constants.h"
#include "ttrecord/lua_init_hook.h"

namespace ttservice {
namespace {

const LuaConstant kExtDataTypes[] = {
    {"EDT_NONE", EDT_NONE},     {"EDT_BOOL", EDT_BOOL},     {"EDT_INT", EDT_INT},         {"EDT_LONG", EDT_LONG},
    {"EDT_DOUBLE", EDT_DOUBLE}, {"EDT_STRING", EDT_STRING}, {"EDT_IDATA", EDT_IDATA},     {"EDT_VBOOL", EDT_VBOOL},
    {"EDT_VINT", EDT_VINT},     {"EDT_VLONG", EDT_VLONG},   {"EDT_VDOUBLE", EDT_VDOUBLE}, {"EDT_VSTRING", EDT_VSTRING},
    {"EDT_VIDATA", EDT_VIDATA},
};

const LuaConstant kDataChangeTypes[] = {
    {"DCT_ADD", DCT_ADD},
    {"DCT_UPDATE", DCT_UPDATE},
    {"DCT_REMOVE", DCT_REMOVE},
};

}  // namespace

bool init_Enums(lua_State* L) {
  if (!lua_init_hook::enterLuaInitialiser("init_Enums")) return false;
  setLuaConstants(L, kExtDataTypes);
  return true;
}

bool init_ExtraEnums(lua_State* L) {
  if (!lua_init_hook::enterLuaInitialiser("init_ExtraEnums")) return false;
  setLuaConstants(L, kDataChangeTypes);
  return true;
}

}  // namespace ttservice
