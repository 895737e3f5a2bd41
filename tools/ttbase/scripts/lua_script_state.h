#ifndef TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_SCRIPT_STATE_H_
#define TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_SCRIPT_STATE_H_

struct lua_State;

namespace ttbase_tool {

// What `ttbase lua` adds to a state from initBaseLua before any chunk runs:
// - text-only loading of chunks (load, loadstring, loadfile, dofile, require);
// - the rules module in package.preload (`local tt = require "ttservice"`);
// - log(level, ...), which writes "LEVEL: text" to standard error for the
//   levels LLV_DEBUG to LLV_FATAL, the values joined by tabs as print does;
// - under --now, os.time() and os.date(format) without a time answer the
//   fixed moment.
void prepareScriptState(lua_State* L);

// lua_pcall of the function below its `nargs` arguments, with a traceback
// added to an error message. Answers lua_pcall's status.
int callWithTraceback(lua_State* L, int nargs, int nresults);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_SCRIPT_STATE_H_
