/*
 * Records which Lua initialisers run and makes chosen ones fail: the installed hook calls enter()
 * with a name, which logs it and answers whether that initialiser may go on, while the public
 * functions read or change the same mutex-guarded lists.
 */
#include "lua_init_probe.h"

#include <algorithm>
#include <mutex>

#include "ttrecord/lua_init_hook.h"

namespace ttservice {
namespace lua_init_probe {
namespace {

struct Probe {
  std::mutex mutex;
  std::vector<std::string> called;
  std::vector<std::string> failing;
};

Probe& probe() {
  static Probe instance;
  return instance;
}

bool enter(const char* name) {
  Probe& p = probe();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.called.emplace_back(name);
  return std::find(p.failing.begin(), p.failing.end(), name) == p.failing.end();
}

Probe& hooked() {
  lua_init_hook::setLuaInitialiserHook(&enter);
  return probe();
}

}  // namespace

std::vector<std::string> calledInitialisers() {
  Probe& p = hooked();
  std::lock_guard<std::mutex> lock(p.mutex);
  return p.called;
}

void setInitialiserFails(const std::string& name, bool fails) {
  Probe& p = hooked();
  std::lock_guard<std::mutex> lock(p.mutex);
  // Dropping the name first keeps it in the list at most once, however often its failure is asked
  // for.
  p.failing.erase(std::remove(p.failing.begin(), p.failing.end(), name), p.failing.end());
  if (fails) p.failing.push_back(name);
}

void resetProbe() {
  Probe& p = hooked();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.called.clear();
  p.failing.clear();
}

}  // namespace lua_init_probe
}  // namespace ttservice
