// lua: scripts and chunks in a ready state, their arguments, their errors.

#include "tool_fixture.h"

namespace {

// What follows the script's name belongs to the script, so --two is not read as an option of the
// tool. The names before it sit at negative indexes: "lua" at -1 and the program at -2.
TEST_F(ToolTest, LuaScriptGetsItsArguments) {
  const std::string script = files.write(
      "args.lua", "print(arg[0], arg[1], arg[2], #arg, select('#', ...), ...)\nprint(arg[-1], arg[-2])\n");
  EXPECT_EQ(output({"lua", script, "one", "--two"}),
            script + "\tone\t--two\t2\t2\tone\t--two\nlua\tttbase\n");
}

TEST_F(ToolTest, LuaStateIsTheLibrarys) {
  EXPECT_EQ(output({"lua", "-e", "print(LLV_DEBUG, LLV_FATAL, IData ~= nil, TTError ~= nil)"}),
            "1\t5\ttrue\ttrue\n");
  // setfenv exists in Lua 5.1 and is gone from 5.2, so its type backs up the version string.
  EXPECT_EQ(output({"lua", "-e", "print(_VERSION, type(setfenv))"}), "Lua 5.1\tfunction\n");
}

TEST_F(ToolTest, LuaChunksRunBeforeTheScriptAndStdinIsAScript) {
  const std::string script = files.write("show.lua", "print(x)\n");
  // The chunks and the script share one set of globals and run in order: x becomes 1, then 2,
  // which the script prints.
  EXPECT_EQ(output({"lua", "-e", "x = 1", "-e", "x = x + 1", script}), "2\n");
  const ToolResult piped = run({"lua", "-", "a"}, "print(arg[0], ...)\n");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, "-\ta\n");
}

TEST_F(ToolTest, LuaErrorExitsWithOneAndATraceback) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // how standard error starts
    bool traceback;
  };
  const std::string failing = files.write("fail.lua", "local function f() error('boom') end\nf()\n");
  const std::string broken = files.write("broken.lua", "print(\n");
  const Case cases[] = {
      {{"lua", failing}, "ttbase: " + failing + ":1: boom\n", true},
      {{"lua", "-e", "error({})"}, "ttbase: (error object is a table value)\n", true},
      {{"lua", "-e", "local p = CProduct() p:getInt('5')"}, "ttbase: No matching overload found", true},
      {{"lua", broken}, "ttbase: " + broken + ":2: unexpected symbol near '<eof>'\n", false},
      {{"lua", files.path("missing.lua")}, "ttbase: cannot open " + files.path("missing.lua"), false},
  };
  for (const Case& c : cases) {
    const ToolResult result = run(c.args);
    EXPECT_EQ(result.status, 1) << c.args.back();
    // Only the start is compared, because a traceback may follow; run-time errors have one, a
    // syntax error or a missing file has none.
    EXPECT_EQ(result.err.substr(0, c.message.size()), c.message);
    EXPECT_EQ(result.err.find("stack traceback:") != std::string::npos, c.traceback) << result.err;
  }
}

TEST_F(ToolTest, LuaOutputBeforeAnErrorIsKept) {
  const ToolResult result = run({"lua", "-e", "print('before') error('after')"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "before\n");
}

}  // namespace
