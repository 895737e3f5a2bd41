#include "scripts/lua_prompt.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <lua.hpp>

#include "bindings/lua/host/text_chunks.h"
#include "scripts/lua_prompt_lines.h"
#include "scripts/lua_script_state.h"

namespace ttbase_tool {
namespace {

const char kChunkName[] = "=stdin";

// A line that is exactly this asks for kHelp: as Lua it would only be a
// syntax error.
const char kHelpLine[] = "help";
const char kHelp[] =
    "A Lua 5.1 prompt in the library's state, its data loaded. What to ask it:\n"
    "  tt = require \"ttservice\"                                  the rules module\n"
    "  =tt.isTypedStock(1002, \"SH\", \"600000\")                    a public stock type\n"
    "  =tt.getTradeMinUnit(\"SH\", \"688981\", tt.OPT_BUY)           a trading unit\n"
    "  =tt.getCapOccupationDaysBycode(\"SH\", \"204001\", 20240927)  a repo's days\n"
    "  =tt.nextTradeDate(20240927)                               the trade calendar\n"
    "  =tt.dataFiles().details                                   what the answers come from\n"
    "  for name in pairs(tt) do print(name) end                  all the module holds\n"
    "  log(LLV_INFO, \"text\")                                     a line on standard error\n"
    "=expr prints the value of expr; the values a chunk returns are printed too.\n"
    "A chunk that is not complete yet goes on at the \">>\" prompt.\n"
    "Ctrl-D (the end of input) leaves the prompt.\n";

// Reads the next line at the "> " prompt, answering help lines; false at the
// end of input.
bool readChunkStart(PromptLines& lines, std::string& chunk) {
  while (lines.read("> ", chunk)) {
    if (chunk != kHelpLine) return true;
    std::fputs(kHelp, stdout);
    std::fflush(stdout);
  }
  return false;
}

// A chunk that failed only because its end is missing: Lua 5.1 then
// complains about '<eof>' at the end of its message.
bool isIncomplete(lua_State* L, int status) {
  if (status != LUA_ERRSYNTAX) return false;
  std::size_t size = 0;
  const char* message = lua_tolstring(L, -1, &size);
  const char kEnd[] = "'<eof>'";
  const std::size_t endSize = sizeof kEnd - 1;
  return message != nullptr && size >= endSize && std::strcmp(message + size - endSize, kEnd) == 0;
}

// Reads lines until they form a chunk that loads, or one that fails for
// another reason. Leaves the function or the error on the stack; false at
// the end of input.
bool loadNextChunk(lua_State* L, PromptLines& lines, int& status) {
  std::string chunk;
  if (!readChunkStart(lines, chunk)) return false;
  if (!chunk.empty() && chunk[0] == '=') chunk = "return " + chunk.substr(1);
  for (;;) {
    status = ttservice::lua_host::loadTextBuffer(L, chunk.data(), chunk.size(), kChunkName);
    if (!isIncomplete(L, status)) return true;
    std::string more;
    if (!lines.read(">> ", more)) return true;  // the error of the incomplete chunk stands
    lua_pop(L, 1);
    chunk += "\n" + more;
  }
}

void printError(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  std::fprintf(stderr, "ttbase: %s\n", message != nullptr ? message : "(error object is not a string)");
  std::fflush(stderr);
  lua_pop(L, 1);
}

// print(...) of its arguments. Looking print up runs a script's metamethods
// when _G has them, so it belongs inside the protected call: a Lua error
// outside one ends the process.
int printValues(lua_State* L) {
  lua_getglobal(L, "print");
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 0);
  return 0;
}

// Prints what the chunk returned, as print would.
void printResults(lua_State* L, int base) {
  const int count = lua_gettop(L) - base;
  if (count == 0) return;
  lua_pushcfunction(L, printValues);
  lua_insert(L, base + 1);
  if (lua_pcall(L, count, 0, 0) != 0) printError(L);
}

}  // namespace

void runPrompt(lua_State* L) {
  const int base = lua_gettop(L);
  PromptLines lines;
  int status = 0;
  while (loadNextChunk(L, lines, status)) {
    if (status == 0) status = callWithTraceback(L, 0, LUA_MULTRET);
    if (status == 0) {
      printResults(L, base);
    } else {
      printError(L);
    }
    lua_settop(L, base);
  }
  std::fputs("\n", stdout);
  std::fflush(stdout);
}

}  // namespace ttbase_tool
