#ifndef TTSERVICE_BINDINGS_LUA_HOST_TEXT_CHUNKS_H_
#define TTSERVICE_BINDINGS_LUA_HOST_TEXT_CHUNKS_H_

#include <cstddef>

struct lua_State;

// Loading of Lua source text only. Lua 5.1 runs precompiled chunks without
// verifying them, and a corrupted or hostile one crashes the process, inside
// pcall too. A chunk is precompiled when its first byte is the escape byte
// that starts "\27Lua"; these functions refuse such a chunk with an error
// instead of running it. They report a failure by status, as the functions
// of Lua they stand for do: only Lua's memory error is ever raised.
namespace ttservice {
namespace lua_host {

// As luaL_loadbuffer, for text only: 0 and the function on the stack, or an
// error status and the message.
int loadTextBuffer(lua_State* L, const char* data, std::size_t size, const char* chunkName);

// As luaL_loadfile, for text only (a first line starting with '#' is
// skipped, as there); a null path reads standard input.
int loadTextFile(lua_State* L, const char* path);

// Replaces the globals load, loadstring, loadfile and dofile, and the Lua
// source searcher of require, with text-only versions. Raises a Lua error
// only for lack of memory.
void installTextOnlyLoaders(lua_State* L);

}  // namespace lua_host
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_LUA_HOST_TEXT_CHUNKS_H_
