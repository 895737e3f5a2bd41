#ifndef TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_RUNNER_H_
#define TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_RUNNER_H_

#include <string>
#include <vector>

namespace ttbase_tool {

// What `ttbase lua` runs: inline chunks first, then a script file ("-" is
// standard input) with its arguments, as the standalone interpreter does.
struct LuaRun {
  std::vector<std::string> chunks;  // -e CHUNK, in order
  std::string script;               // empty when only chunks are run
  std::vector<std::string> args;    // the script's arguments
  bool interactive = false;         // -i: a prompt after the chunks and the script
};

// Runs `run` in a fresh state from initBaseLua and closes the state on every
// path. The global `arg` holds the script name at 0, its arguments from 1 and
// the tool's own words before it at negative indices; the script also gets
// its arguments as `...`. With `interactive`, a prompt on standard input
// follows (see runPrompt). Throws a runtime error whose message carries the
// Lua error and a traceback.
void runLua(const LuaRun& run);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_RUNNER_H_
