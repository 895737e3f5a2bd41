#ifndef TTRECORD_LUA_INIT_PROBE_H_
#define TTRECORD_LUA_INIT_PROBE_H_

#include <string>
#include <vector>

namespace ttservice {

// A seam shared by the stand-in Lua initialisers (init_Enums, init_Structs,
// luawrapper::initBase and the others), so that tests can watch and steer
// the set-up of a Lua state. Every stand-in initialiser calls
// enterLuaInitialiser() first; the real sibling libraries have no such seam.
namespace lua_init_probe {

// Records the call of the named initialiser and tells whether it should go
// on (false: it has been told to fail and returns false at once).
bool enterLuaInitialiser(const char* name);

// Names of the initialisers entered since the last reset, in call order.
std::vector<std::string> calledInitialisers();

// Makes the named initialiser fail (return false, registering nothing), or
// work again; resetProbe() clears the record and every failure.
void setInitialiserFails(const std::string& name, bool fails);
void resetProbe();

}  // namespace lua_init_probe
}  // namespace ttservice

#endif  // TTRECORD_LUA_INIT_PROBE_H_
