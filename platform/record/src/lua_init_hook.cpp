#include "ttrecord/lua_init_hook.h"

#include <atomic>

namespace ttservice {
namespace lua_init_hook {
namespace {

std::atomic<Hook> theHook{nullptr};

}  // namespace

void setLuaInitialiserHook(Hook hook) { theHook.store(hook, std::memory_order_release); }

bool enterLuaInitialiser(const char* name) {
  const Hook hook = theHook.load(std::memory_order_acquire);
  return hook == nullptr || hook(name);
}

}  // namespace lua_init_hook
}  // namespace ttservice
