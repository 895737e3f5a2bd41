#ifndef TTRECORD_LUA_INIT_HOOK_H_
#define TTRECORD_LUA_INIT_HOOK_H_

namespace ttservice {

// A seam of the stand-in Lua initialisers (init_Enums, init_Structs,
// luawrapper::initBase and the others), not installed: every one of them
// calls enterLuaInitialiser() first, so that a test can watch and steer the
// set-up of a Lua state. The real sibling libraries have no such seam. With
// no hook set, entering costs one atomic load and keeps nothing.
namespace lua_init_hook {

// Answers whether the named initialiser goes on (false: it fails at once,
// registering nothing).
using Hook = bool (*)(const char* name);

// Sets the hook every initialiser calls; nullptr removes it.
void setLuaInitialiserHook(Hook hook);

// Called by each initialiser with its name: the hook's answer, true without one.
bool enterLuaInitialiser(const char* name);

}  // namespace lua_init_hook
}  // namespace ttservice

#endif  // TTRECORD_LUA_INIT_HOOK_H_
