// Lua source chunks run in a state from initBaseLua, with the text-only
// loaders a host adds: no input may crash the process or trip a sanitizer.
// Each input gets a fresh state. A count hook ends a chunk after a budget of
// instructions, the state's allocator caps its memory, and what reaches the
// outside (processes, files, the process's exit, native modules) is taken
// away, as are the hook controls, so that the budget holds.
#include <lua.hpp>

#include <cstdlib>
#include <string>

#include "bindings/lua/host/text_chunks.h"
#include "fuzz_input.h"
#include "ttservice/lua_state.h"

namespace {

constexpr int kInstructionsPerTick = 1000;
// Half a million instructions: enough for every binding, few enough that no
// input builds record graphs whose building, forms or freeing take seconds.
constexpr int kTickBudget = 500;
constexpr long long kMemoryCap = 64 << 20;  // bytes a chunk may hold

struct Budget {
  int ticks = 0;
  long long bytes = 0;  // net bytes since the cap was put on (blocks of the set-up free below 0)
};
Budget g_budget;

void countInstructions(lua_State* L, lua_Debug*) {
  if (++g_budget.ticks > kTickBudget) luaL_error(L, "instruction budget spent");
}

// realloc and free, as Lua's own allocator, within the memory cap.
void* cappedAlloc(void*, void* block, std::size_t oldSize, std::size_t newSize) {
  const long long held = block != nullptr ? static_cast<long long>(oldSize) : 0;
  if (newSize == 0) {
    std::free(block);
    g_budget.bytes -= held;
    return nullptr;
  }
  const long long wanted = static_cast<long long>(newSize);
  if (wanted > held && g_budget.bytes + (wanted - held) > kMemoryCap) return nullptr;
  void* result = std::realloc(block, newSize);
  if (result != nullptr) g_budget.bytes += wanted - held;
  return result;
}

const char kSandbox[] =
    "os.exit, os.execute, os.remove, os.rename, os.tmpname, os.getenv = nil\n"
    "io.popen, io.open, io.lines, io.input, io.output, io.write, io.read = nil\n"
    "package.loadlib, package.loaders[3], package.loaders[4] = nil\n"
    "package.path, package.cpath = '', ''\n"
    "debug.sethook, debug.debug = nil\n"
    "print = function() end\n";

}  // namespace

// No leak check here: a record that a chunk stores in itself, or two that
// store each other, are never freed (shared pointers do not collect cycles),
// and any chunk can build one. Leaks of the set-up are checked by the
// allocation-failure test under the address sanitizer.
extern "C" int __lsan_is_turned_off() { return 1; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lua_State* L = ttservice::initBaseLua();
  if (L == nullptr) return 0;
  // From here on the state's blocks are counted; those of the set-up are not.
  // Lua's own allocator is realloc and free too, so blocks pass between them.
  g_budget = Budget();
  lua_setallocf(L, cappedAlloc, nullptr);
  ttservice::lua_host::installTextOnlyLoaders(L);
  if (luaL_dostring(L, kSandbox) != 0) std::abort();
  lua_sethook(L, countInstructions, LUA_MASKCOUNT, kInstructionsPerTick);
  const std::string chunk = fuzzing::asText(data, size);
  if (ttservice::lua_host::loadTextBuffer(L, chunk.data(), chunk.size(), "=fuzz") == 0) {
    lua_pcall(L, 0, 0, 0);
  }
  lua_sethook(L, nullptr, 0, 0);
  lua_close(L);
  return 0;
}
