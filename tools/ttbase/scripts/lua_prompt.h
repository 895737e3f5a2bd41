#ifndef TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_PROMPT_H_
#define TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_PROMPT_H_

struct lua_State;

namespace ttbase_tool {

// The interactive prompt of `ttbase lua -i`, as the standalone interpreter
// has it: "> " reads a chunk from standard input, ">> " continues one that
// is not complete yet, "=expr" prints the value of expr, the values a chunk
// returns are printed, an error is printed with its traceback and the prompt
// goes on; a line that is exactly "help" shows what the prompt offers. Ends
// at the end of standard input. On a terminal the lines are
// edited, with a history (see PromptLines).
void runPrompt(lua_State* L);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_PROMPT_H_
