#include "scripts/lua_runner.h"

#include <exception>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "bindings/lua/host/text_chunks.h"
#include "scripts/lua_prompt.h"
#include "scripts/lua_script_state.h"
#include "tool_error.h"
#include "ttservice/lua_state.h"

namespace ttbase_tool {
namespace {

using ttservice::lua_host::loadTextBuffer;
using ttservice::lua_host::loadTextFile;

const char kTracebackMark[] = "\nstack traceback:";

// Owns the state and closes it when the run ends, on every path. Declared
// before anything that could hold a reference into the state, so it goes last.
class StateOwner {
 public:
  explicit StateOwner(lua_State* state) : state_(state) {}
  ~StateOwner() {
    if (state_ != nullptr) lua_close(state_);
  }
  StateOwner(const StateOwner&) = delete;
  StateOwner& operator=(const StateOwner&) = delete;
  lua_State* get() const { return state_; }

 private:
  lua_State* state_;
};

// The error at the top of the stack, split into its message and traceback.
ToolError luaFailure(lua_State* L) {
  const char* text = lua_tostring(L, -1);
  std::string message = text != nullptr ? text : "(error object is not a string)";
  lua_pop(L, 1);
  const std::size_t mark = message.find(kTracebackMark);
  if (mark == std::string::npos) return runtimeError(message);
  return ToolError(kExitRuntime, message.substr(0, mark), message.substr(mark + 1));
}

// Calls the function below its `nargs` arguments under the traceback handler.
void protectedCall(lua_State* L, int nargs) {
  if (callWithTraceback(L, nargs, 0) != 0) throw luaFailure(L);
}

// The words of the command line in front of the script: what the
// standalone interpreter puts at the negative indices of `arg`.
std::vector<std::string> wordsBeforeScript(const LuaRun& run) {
  std::vector<std::string> words = {"ttbase", "lua"};
  if (run.interactive) words.push_back("-i");
  for (const std::string& chunk : run.chunks) {
    words.push_back("-e");
    words.push_back(chunk);
  }
  return words;
}

void setArgTable(lua_State* L, const LuaRun& run) {
  const std::vector<std::string> before = wordsBeforeScript(run);
  lua_createtable(L, static_cast<int>(run.args.size()), static_cast<int>(before.size()) + 1);
  if (run.script.empty()) {
    // No script: like the standalone interpreter, the command itself is at 0.
    for (std::size_t i = 0; i < before.size(); ++i) {
      lua_pushlstring(L, before[i].data(), before[i].size());
      lua_rawseti(L, -2, static_cast<int>(i));
    }
  } else {
    const int first = -static_cast<int>(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      lua_pushlstring(L, before[i].data(), before[i].size());
      lua_rawseti(L, -2, first + static_cast<int>(i));
    }
    lua_pushlstring(L, run.script.data(), run.script.size());
    lua_rawseti(L, -2, 0);
    for (std::size_t i = 0; i < run.args.size(); ++i) {
      lua_pushlstring(L, run.args[i].data(), run.args[i].size());
      lua_rawseti(L, -2, static_cast<int>(i) + 1);
    }
  }
  lua_setglobal(L, "arg");
}

void runChunk(lua_State* L, const std::string& chunk) {
  if (loadTextBuffer(L, chunk.data(), chunk.size(), "=(command line)") != 0) throw luaFailure(L);
  protectedCall(L, 0);
}

void runScript(lua_State* L, const LuaRun& run) {
  const char* file = run.script == "-" ? nullptr : run.script.c_str();  // "-" reads standard input
  if (loadTextFile(L, file) != 0) throw luaFailure(L);
  if (!lua_checkstack(L, static_cast<int>(run.args.size()) + LUA_MINSTACK)) {
    throw runtimeError("too many script arguments for the Lua stack");
  }
  for (const std::string& argument : run.args) lua_pushlstring(L, argument.data(), argument.size());
  protectedCall(L, static_cast<int>(run.args.size()));
}

}  // namespace

void runLua(const LuaRun& run) {
  StateOwner state(ttservice::initBaseLua());
  lua_State* L = state.get();
  if (L == nullptr) throw runtimeError("cannot create a Lua state (out of memory)");
  prepareScriptState(L);
  setArgTable(L, run);
  for (const std::string& chunk : run.chunks) runChunk(L, chunk);
  if (!run.script.empty()) runScript(L, run);
  if (run.interactive) runPrompt(L);
}

}  // namespace ttbase_tool
