#include "bindings/lua/host/text_chunks.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <lua.hpp>

// Plain C-style code throughout: these functions run under Lua's error
// handling (a Lua error is a long jump), so no C++ object lives across a
// Lua call here.
namespace ttservice {
namespace lua_host {
namespace {

const char kBinarySignature = '\033';

// Turns the loaded dummy function of a refused chunk into the error.
int refuseBinary(lua_State* L, const char* chunkName) {
  lua_pop(L, 1);
  const char* shown = chunkName[0] == '@' || chunkName[0] == '=' ? chunkName + 1 : chunkName;
  lua_pushfstring(L, "%s: precompiled chunk refused: only Lua source text is loaded", shown);
  return LUA_ERRSYNTAX;
}

// Reads a file for lua_load; looks at the first byte of the text (after a
// '#' line) and ends the stream there when it starts a precompiled chunk.
struct FileReader {
  FILE* file;
  bool started;
  bool skippedLine;  // a '#' first line was read: give back its newline first
  bool binary;
  char buffer[LUAL_BUFFERSIZE];
};

const char* readFile(lua_State*, void* data, size_t* size) {
  FileReader* reader = static_cast<FileReader*>(data);
  if (reader->skippedLine) {
    reader->skippedLine = false;
    *size = 1;
    return "\n";  // keeps the line numbers of the rest
  }
  *size = std::fread(reader->buffer, 1, sizeof reader->buffer, reader->file);
  if (*size == 0) return nullptr;
  if (!reader->started) {
    reader->started = true;
    if (reader->buffer[0] == kBinarySignature) {
      reader->binary = true;
      *size = 0;
      return nullptr;
    }
  }
  return reader->buffer;
}

// Consumes a first line that starts with '#' (a "#!" line).
void skipCommentLine(FileReader* reader) {
  const int first = std::getc(reader->file);
  if (first == '#') {
    int c;
    while ((c = std::getc(reader->file)) != EOF && c != '\n') {
    }
    reader->skippedLine = c == '\n';
  } else if (first != EOF) {
    std::ungetc(first, reader->file);
  }
}

int fileError(lua_State* L, const char* what, const char* shownName, int error) {
  lua_pushfstring(L, "cannot %s %s: %s", what, shownName, std::strerror(error));
  return LUA_ERRFILE;
}

// Reads the chunk that the Lua function at stack index 1 hands out piece by
// piece (load's reader); index 3 anchors the current piece.
struct FunctionReader {
  bool started;
  bool binary;
};

const char* readFunction(lua_State* L, void* data, size_t* size) {
  FunctionReader* reader = static_cast<FunctionReader*>(data);
  luaL_checkstack(L, 2, "too many nested functions");
  lua_pushvalue(L, 1);
  lua_call(L, 0, 1);
  if (lua_isnil(L, -1)) {
    *size = 0;
    return nullptr;
  }
  if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
  lua_replace(L, 3);
  const char* piece = lua_tolstring(L, 3, size);
  if (!reader->started && *size > 0) {
    reader->started = true;
    if (piece[0] == kBinarySignature) {
      reader->binary = true;
      *size = 0;
      return nullptr;
    }
  }
  return piece;
}

// The usual answer of the load functions: the function, or nil and the message.
int loadResult(lua_State* L, int status) {
  if (status == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

int textLoadstring(lua_State* L) {
  size_t size;
  const char* text = luaL_checklstring(L, 1, &size);
  const char* chunkName = luaL_optstring(L, 2, text);
  return loadResult(L, loadTextBuffer(L, text, size, chunkName));
}

int textLoad(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  const char* chunkName = luaL_optstring(L, 2, "=(load)");
  lua_settop(L, 3);
  FunctionReader reader = {false, false};
  const int status = lua_load(L, readFunction, &reader, chunkName);
  if (status == 0 && reader.binary) return loadResult(L, refuseBinary(L, chunkName));
  return loadResult(L, status);
}

int textLoadfile(lua_State* L) {
  const char* path = luaL_optstring(L, 1, nullptr);
  return loadResult(L, loadTextFile(L, path));
}

int textDofile(lua_State* L) {
  const char* path = luaL_optstring(L, 1, nullptr);
  const int base = lua_gettop(L);
  if (loadTextFile(L, path) != 0) lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - base;
}

// require's searcher for Lua files: package.path's templates, tried in
// order, each file loaded as text only.
int textSearcher(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "path");
  const char* path = lua_tostring(L, -1);
  if (path == nullptr) luaL_error(L, LUA_QL("package.path") " must be a string");
  const char* moduleFile = luaL_gsub(L, name, ".", LUA_DIRSEP);  // kept on the stack
  luaL_Buffer tried;
  luaL_buffinit(L, &tried);
  for (const char* rest = path; *rest != '\0';) {
    while (*rest == *LUA_PATHSEP) ++rest;
    const char* end = std::strchr(rest, *LUA_PATHSEP);
    if (end == nullptr) end = rest + std::strlen(rest);
    if (end == rest) break;
    lua_pushlstring(L, rest, static_cast<size_t>(end - rest));
    const char* file = luaL_gsub(L, lua_tostring(L, -1), LUA_PATH_MARK, moduleFile);
    lua_remove(L, -2);
    FILE* probe = std::fopen(file, "r");
    if (probe != nullptr) {
      std::fclose(probe);
      if (loadTextFile(L, file) != 0) {
        luaL_error(L, "error loading module " LUA_QS " from file " LUA_QS ":\n\t%s", name, file, lua_tostring(L, -1));
      }
      return 1;
    }
    lua_pushfstring(L, "\n\tno file " LUA_QS, file);
    lua_remove(L, -2);
    luaL_addvalue(&tried);
    rest = end;
  }
  luaL_pushresult(&tried);  // what was tried, for require's message
  return 1;
}

void replaceGlobal(lua_State* L, const char* name, lua_CFunction function) {
  lua_pushcfunction(L, function);
  lua_setglobal(L, name);
}

}  // namespace

int loadTextBuffer(lua_State* L, const char* data, std::size_t size, const char* chunkName) {
  if (size > 0 && data[0] == kBinarySignature) {
    lua_pushnil(L);  // stands for the function that refuseBinary drops
    return refuseBinary(L, chunkName);
  }
  return luaL_loadbuffer(L, data, size, chunkName);
}

int loadTextFile(lua_State* L, const char* path) {
  const int nameIndex = lua_gettop(L) + 1;
  if (path != nullptr) {
    lua_pushfstring(L, "@%s", path);
  } else {
    lua_pushliteral(L, "=stdin");
  }
  const char* shownName = lua_tostring(L, nameIndex) + 1;
  FileReader reader;
  reader.file = path != nullptr ? std::fopen(path, "r") : stdin;
  reader.started = reader.skippedLine = reader.binary = false;
  if (reader.file == nullptr) {
    const int status = fileError(L, "open", shownName, errno);
    lua_remove(L, nameIndex);
    return status;
  }
  skipCommentLine(&reader);
  int status = lua_load(L, readFile, &reader, lua_tostring(L, nameIndex));
  const bool readFailed = std::ferror(reader.file) != 0;
  const int readErrno = errno;
  if (path != nullptr) std::fclose(reader.file);
  if (readFailed) {
    lua_pop(L, 1);
    status = fileError(L, "read", shownName, readErrno);
  } else if (status == 0 && reader.binary) {
    status = refuseBinary(L, lua_tostring(L, nameIndex));
  }
  lua_remove(L, nameIndex);
  return status;
}

void installTextOnlyLoaders(lua_State* L) {
  replaceGlobal(L, "load", textLoad);
  replaceGlobal(L, "loadstring", textLoadstring);
  replaceGlobal(L, "loadfile", textLoadfile);
  replaceGlobal(L, "dofile", textDofile);
  lua_getglobal(L, "package");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "loaders");
    if (lua_istable(L, -1)) {
      lua_pushcfunction(L, textSearcher);
      lua_rawseti(L, -2, 2);  // the second searcher is the one for Lua files
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

}  // namespace lua_host
}  // namespace ttservice
