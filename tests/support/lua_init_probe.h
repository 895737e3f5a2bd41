#ifndef TTSERVICE_TESTS_SUPPORT_LUA_INIT_PROBE_H_
#define TTSERVICE_TESTS_SUPPORT_LUA_INIT_PROBE_H_

#include <string>
#include <vector>

namespace ttservice {

// Watches and steers the stand-in Lua initialisers through their hook
// (ttrecord/lua_init_hook.h). The first call of any function sets the hook.
namespace lua_init_probe {

// Names of the initialisers entered since the last reset, in call order.
std::vector<std::string> calledInitialisers();

// Makes the named initialiser fail (return false, registering nothing), or
// work again; resetProbe() clears the record and every failure.
void setInitialiserFails(const std::string& name, bool fails);
void resetProbe();

}  // namespace lua_init_probe
}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SUPPORT_LUA_INIT_PROBE_H_
