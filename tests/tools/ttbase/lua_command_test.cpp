// lua: scripts and chunks in a ready state, their arguments, their errors.

#include <sstream>

#include "tool_fixture.h"

namespace {

TEST_F(ToolTest, LuaScriptGetsItsArguments) {
  // The words after the script are its own, so --two is passed on and not read as an option of the
  // tool. They arrive both in arg and as the varargs; arg[0] is the script, and the words before
  // it take negative indices, back to ttbase at -2.
  const std::string script =
      files.write("args.lua", "print(arg[0], arg[1], arg[2], #arg, select('#', ...), ...)\nprint(arg[-1], arg[-2])\n");
  EXPECT_EQ(output({"lua", script, "one", "--two"}), script + "\tone\t--two\t2\t2\tone\t--two\nlua\tttbase\n");
}

TEST_F(ToolTest, LuaStateIsTheLibrarys) {
  EXPECT_EQ(output({"lua", "-e", "print(LLV_DEBUG, LLV_FATAL, IData ~= nil, TTError ~= nil)"}), "1\t5\ttrue\ttrue\n");
  // setfenv exists in Lua 5.1 and was removed in 5.2, so its type confirms the language level
  // beyond what _VERSION says.
  EXPECT_EQ(output({"lua", "-e", "print(_VERSION, type(setfenv))"}), "Lua 5.1\tfunction\n");
}

// dataFiles names the files the tool loaded, the provisional calendar when
// one was read.
TEST_F(ToolTest, LuaDataFilesNameTheProvisionalCalendarWhenOneWasRead) {
  const std::string show = "local f = require('ttservice').dataFiles() print(f.calendar, f.provisionalCalendar)";
  // The sample files have no provisional calendar, so the second field is nil.
  EXPECT_EQ(output({"lua", "-e", show}), files.path("calendar.txt") + "\tnil\n");
  // No --data is given here, and the paths expected are those of the bundled directory, which has
  // both calendars.
  EXPECT_EQ(runTool({"lua", "-e", show}).out,
            TTBASE_DATA_DIR "/calendar.txt\t" TTBASE_DATA_DIR "/calendar_provisional.txt\n");
}

TEST_F(ToolTest, LuaChunksRunBeforeTheScriptAndStdinIsAScript) {
  const std::string script = files.write("show.lua", "print(x)\n");
  // The chunks and the script share one state and run in command-line order: x is 1, then 2, and
  // the script prints the global they left.
  EXPECT_EQ(output({"lua", "-e", "x = 1", "-e", "x = x + 1", script}), "2\n");
  // With - the script text comes from standard input; arg[0] is then the dash itself and the words
  // after it are still the script's arguments.
  const ToolResult piped = run({"lua", "-", "a"}, "print(arg[0], ...)\n");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, "-\ta\n");
}

// Errors raised by running code carry a traceback. A script that cannot be parsed or opened has
// not run, so its message stands without one.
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
    EXPECT_EQ(result.err.substr(0, c.message.size()), c.message);
    // Compares two truth values, so an unexpected traceback fails the case just as a missing one
    // does.
    EXPECT_EQ(result.err.find("stack traceback:") != std::string::npos, c.traceback) << result.err;
  }
}

// What a script printed before it failed must still reach standard output, although the run ends
// with status 1.
TEST_F(ToolTest, LuaOutputBeforeAnErrorIsKept) {
  const ToolResult result = run({"lua", "-e", "print('before') error('after')"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "before\n");
}

// Lua 5.1 runs precompiled chunks unverified, and a tampered one crashes the
// process: every way into the tool's state takes source text only.
class LuaBinaryChunks : public ToolTest {
 protected:
  // A precompiled chunk made by the tool's own string.dump, and a copy with
  // bytes changed inside, as a tampered file would be.
  void SetUp() override {
    // The chunk is dumped by the tool itself so that its header fits the Lua inside. A chunk of
    // another build could be turned down for its format, and the tests would then prove nothing
    // about the refusal of precompiled code. A failed assertion here keeps the test body from
    // running.
    const ToolResult dumped = run({"lua", "-e", "io.write(string.dump(function() print('ran') end))"});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    ASSERT_EQ(dumped.out.substr(0, 4), "\x1bLua");
    binary = dumped.out;
    std::string tampered = binary;
    // A Lua 5.1 header is 12 bytes long, so starting at 12 leaves it whole and the copy still
    // looks like a proper chunk. From there every seventh byte is changed; XOR with a nonzero
    // value cannot leave a byte as it was.
    for (std::size_t i = 12; i < tampered.size(); i += 7) tampered[i] = static_cast<char>(tampered[i] ^ 0x5a);
    binaryFile = files.write("chunk.luac", binary);
    tamperedFile = files.write("tampered.luac", tampered);
    // Lua's file loader skips a first line that starts with #, so the binary signature sits behind
    // it. A check of the file's first byte alone would miss this one.
    shebangFile = files.write("shebang.luac", "#!/usr/bin/env lua\n" + binary);
    // The two modules are for require: the binary one must be refused, the text one must load from
    // the same directory.
    files.write("mod_binary.lua", binary);
    files.write("mod_text.lua", "return {answer = 42}\n");
  }

  // The bytes themselves serve for -e and standard input, the paths for everything that opens a
  // file.
  std::string binary, binaryFile, tamperedFile, shebangFile;
};

TEST_F(LuaBinaryChunks, ScriptsChunksAndStandardInputRefuseThem) {
  const struct {
    std::vector<std::string> args;
    std::string input;
    std::string file;  // named in the message
  } cases[] = {
      {{"lua", binaryFile}, "", binaryFile},   {{"lua", tamperedFile}, "", tamperedFile},
      {{"lua", shebangFile}, "", shebangFile}, {{"lua", "-e", binary}, "", "(command line)"},
      {{"lua", "-"}, binary, "stdin"},
  };
  for (const auto& c : cases) {
    const ToolResult result = run(c.args, c.input);
    EXPECT_EQ(result.status, 1) << c.file;
    EXPECT_EQ(result.out, "") << c.file;
    // The whole of standard error is compared, so no traceback may follow the refusal; the empty
    // output above shows that the chunk's print did not run.
    EXPECT_EQ(result.err, "ttbase: " + c.file + ": precompiled chunk refused: only Lua source text is loaded\n");
  }
}

TEST_F(LuaBinaryChunks, LoadFunctionsOfScriptsRefuseThem) {
  const std::string dir = files.dir();
  // clang-format off
  const std::string script = files.write(
      "loaders.lua",
      "local binary = io.open(" + std::string("'") + binaryFile + "', 'rb'):read('*a')\n"
      "local function refused(f, ...) local ok, message = f(...) return ok == nil and message:find('refused') ~= nil end\n"
      "local function pieces(text) local done = false return function() if done then return nil end "
      "done = true return text end end\n"
      "print(refused(loadstring, binary), refused(load, pieces(binary)), refused(loadfile, '" + tamperedFile + "'))\n"
      "print(pcall(dofile, '" + binaryFile + "'))\n"
      "package.path = '" + dir + "/?.lua'\n"
      "print(pcall(require, 'mod_binary'))\n"
      "print(loadstring('return 1')(), load(pieces('return 2'))(), require('mod_text').answer)\n");
  const ToolResult result = run({"lua", script});
  // The script catches each refusal itself, so the run as a whole succeeds.
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "true\ttrue\ttrue\n"
            "false\t" + binaryFile + ": precompiled chunk refused: only Lua source text is loaded\n"
            "false\terror loading module 'mod_binary' from file '" + dir + "/mod_binary.lua':\n\t" + dir +
            "/mod_binary.lua: precompiled chunk refused: only Lua source text is loaded\n"
            "1\t2\t42\n");
  // clang-format on
}

TEST_F(ToolTest, LuaTextFilesLoadAsTheStandaloneInterpreterLoadsThem) {
  const std::string shebang = files.write("shebang.lua", "#!/usr/bin/env lua\nerror('line two')\n");
  const ToolResult result = run({"lua", shebang});
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "ttbase: " + shebang + ":2: line two");
  const std::string values = files.write("values.lua", "return 1, 2\n");
  EXPECT_EQ(output({"lua", "-e", "print(dofile('" + values + "'))"}), "1\t2\n");
  // A missing file makes loadfile return nil and the reason, where dofile would raise.
  EXPECT_EQ(output({"lua", "-e", "print(loadfile('" + files.path("none.lua") + "'))"}),
            "nil\tcannot open " + files.path("none.lua") + ": No such file or directory\n");
}

TEST_F(ToolTest, LuaScriptsAskTheRulesOfTheLoadedData) {
  const std::string chunk =
      "local tt = require 'ttservice' "
      "print(tt.getCapOccupationDaysBycode('SH', '204001', '20240927'), os.date('%Y%m%d'), "
      "tt.isTypedStock(1011, 'SZ', '000004'), tt.getStockTradeUnit('SH', '600000'), tt.OPT_BUY)";
  const ToolResult result = run({"--now", "20240927", "lua", "-e", chunk});
  EXPECT_EQ(result.status, 0) << result.err;
  // The expected answer for the typed stock is taken from the is command under the same --now, so
  // the test holds the two ways of asking to the same result and does not fix which one it is. The
  // newline is cut off before the comparison.
  const std::string typed = output({"--now", "20240927", "is", "1011", "SZ", "000004"});  // "true\n" or "false\n"
  EXPECT_EQ(result.out, "8\t20240927\t" + typed.substr(0, typed.size() - 1) + "\t100\t18\n");
}

// The calendar of the loaded data, with a provisional calendar beside it: the
// answer, and "provisional" when it rests on a day whose notice is not out;
// nil and why outside the calendar.
TEST_F(ToolTest, LuaScriptsAskTheTradeCalendarOfTheLoadedData) {
  // The sample calendar ends at 2024-10-09, so these two days follow on directly. The next trade
  // date after the 9th is then the 10th, known only provisionally, and after the 11th there is
  // none.
  files.write("calendar_provisional.txt", "# provisional: 2024-10-10 to 2024-10-11\n2024-10-10\n2024-10-11\n");
  // Dates are accepted as digits, as a number and with dashes. The count of 5 is 26, 27 and 30
  // September with 8 and 9 October, both ends included. Lua keeps all results only of the last
  // call in an argument list, so the provisional question has to come last for its second value to
  // be printed.
  EXPECT_EQ(output({"lua", "-e",
                    "local tt = require 'ttservice' print(tt.isTradeDate('20241001'), tt.nextTradeDate(20240930), "
                    "tt.countTradeDates('2024-09-26', '20241009'), tt.nextTradeDate('20241009')) "
                    "print(tt.nextTradeDate('20241011'))"}),
            "false\t20241008\t5\t20241010\tprovisional\n"
            "nil\tnextTradeDate(20241011, 1) lies outside the trade calendar "
            "(official 20240926 to 20241009, provisional 20241010 to 20241011)\n");
}

// --now fixes "today" for the whole run: the calculator's today too, which an
// empty trade date asks for.
TEST_F(ToolTest, LuaCalculatorTodayIsTheFixedNow) {
  const char* chunk = "print(require('ttservice').getCapOccupationDaysBycode('SH', '204001', ''))";
  // From the 27th the money is tied up from 30 September to the next trade date, 8 October, which
  // makes 8 days; from the 26th it is 27 to 30 September, 3 days. The two answers differ, so a
  // calculator that ignored --now could not give both.
  EXPECT_EQ(output({"--now", "20240927", "lua", "-e", chunk}), "8\n");
  EXPECT_EQ(output({"--now", "20240926", "lua", "-e", chunk}), "3\n");
}

TEST_F(ToolTest, LuaNowFixesTheScriptClockWithoutATimeArgument) {
  // Only the calls without a time are fixed: os.time(nil) counts as one of them, while os.time
  // with a table still works out the moment it was given.
  const std::string chunk =
      "print(os.date('%Y-%m-%d %H:%M:%S'), os.date('%Y%m%d', os.time()), os.time() == os.time(nil), "
      "os.date('%Y', 0) == os.date('%Y', 0), os.time({year = 2000, month = 1, day = 1, hour = 0}) ~= os.time())";
  EXPECT_EQ(output({"--now", "20240927093000", "lua", "-e", chunk}),
            "2024-09-27 09:30:00\t20240927\ttrue\ttrue\ttrue\n");
  // Without --now the script's clock is the real one.
  EXPECT_NE(output({"lua", "-e", "print(os.date('%Y%m%d'))"}), "20240927\n");
}

TEST_F(ToolTest, LuaLogWritesTheLevelAndTheValuesToStandardError) {
  // Values are joined by tabs as print does, nil included, and a level without values ends at its
  // colon. The log goes to standard error and leaves the script's own output clean of it.
  const ToolResult result = run({"lua", "-e",
                                 "log(LLV_DEBUG, 'a', 1, nil, true) log(LLV_INFO) log(LLV_WARN, 'w') "
                                 "log(LLV_ERROR, TTError(3, 'm'):errorMsg()) log(LLV_FATAL, 'f') print('out')"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "out\n");
  EXPECT_EQ(result.err, "DEBUG: a\t1\tnil\ttrue\nINFO:\nWARN: w\nERROR: m\nFATAL: f\n");
  // 0 and 6 lie just outside the range and 1.5 between two levels. The string '1' is refused as
  // well, although Lua would otherwise convert it to a number.
  for (const char* level : {"0", "6", "1.5", "'1'", "nil"}) {
    const ToolResult bad = run({"lua", "-e", std::string("log(") + level + ", 'x')"});
    EXPECT_EQ(bad.status, 1) << level;
    EXPECT_NE(bad.err.find("log: argument #1 (level) must be one of LLV_DEBUG (1) to LLV_FATAL (5)"), std::string::npos)
        << bad.err;
  }
}

TEST_F(ToolTest, LuaPromptRunsChunksAfterTheScriptAndGoesOnAfterErrors) {
  const std::string script = files.write("setup.lua", "greeting = 'hello'\n");
  const ToolResult result = run({"lua", "-i", "-e", "x = 1", script},
                                "print(greeting, x)\n"
                                "function f()\n  return x + 1\nend\n"
                                "=f()\n"
                                "error('oops')\n"
                                "return 1, 'two'\n"
                                "print('still here')\n");
  EXPECT_EQ(result.status, 0) << result.err;
  // Standard input is not echoed, so only prompts and results appear. The function takes three
  // lines: one read at > and two at >>, the prompt for an unfinished chunk. The error leaves
  // nothing here but its prompt, and the end of input closes the last prompt with a newline.
  EXPECT_EQ(result.out, "> hello\t1\n> >> >> > 2\n> > 1\ttwo\n> still here\n> \n");
  // Counting back from the script at 0, the words before it are x = 1, -e, -i and lua, so the
  // prompt sees the same arg as a script would.
  const ToolResult words =
      run({"lua", "-i", "-e", "x = 1", script}, "print(arg[-4], arg[-3], arg[-2], arg[-1], arg[0])\n");
  EXPECT_EQ(words.out, "> lua\t-i\t-e\tx = 1\t" + script + "\n> \n");
  // Each entry at the prompt is a chunk of its own with lines counted from 1, so the error is on
  // stdin:1 although other lines came before it.
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "ttbase: stdin:1: oops");
  EXPECT_NE(result.err.find("stack traceback:"), std::string::npos);
  // -i alone is a complete command; binary input is refused there too.
  const ToolResult alone = run({"lua", "-i"}, "\x1bLua\n=1\n");
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.out, "> > 1\n> \n");
  EXPECT_EQ(alone.err, "ttbase: stdin: precompiled chunk refused: only Lua source text is loaded\n");
}

// A line that is exactly "help" shows the prompt's help, whose examples all
// run; any other line with the word is Lua's.
TEST_F(ToolTest, LuaPromptAnswersHelpWithExamplesThatRun) {
  const ToolResult result = run({"lua", "-i"}, "help\nhelp = 1\nprint(help)\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string& out = result.out;
  ASSERT_EQ(out.substr(0, 2), "> ") << out;
  // help = 1 has to reach Lua as an assignment; only then does the next line print 1 and not the
  // help again.
  const std::string luaLines = "> > 1\n> \n";  // help = 1, print(help), the end
  ASSERT_GE(out.size(), luaLines.size());
  EXPECT_EQ(out.substr(out.size() - luaLines.size()), luaLines) << out;
  for (const char* told :
       {"tt = require \"ttservice\"", "=tt.getCapOccupationDaysBycode(", "log(LLV_INFO", "=expr prints", "Ctrl-D"}) {
    EXPECT_NE(out.find(told), std::string::npos) << told << "\n" << out;
  }
  // The examples: the indented lines, each up to the two blanks before what it says.
  std::string examples;
  // Drops the first prompt, which stands on the same line as the start of the help.
  std::istringstream lines(out.substr(2));
  for (std::string line; std::getline(lines, line);) {
    // A line such as "  x = 1  sets x" yields x = 1. Where no second pair of blanks follows, find
    // returns npos and substr takes the rest of the line.
    if (line.rfind("  ", 0) == 0) examples += line.substr(2, line.find("  ", 2) - 2) + "\n";
  }
  // Without this, a change in the help's layout could leave no examples, and an empty session
  // would pass most of the checks below.
  ASSERT_NE(examples.find("require"), std::string::npos) << out;
  const ToolResult ran = run({"--now", "20240927", "lua", "-i"}, examples);
  EXPECT_EQ(ran.status, 0) << ran.err;
  // The log example accounts for this one line; an example that raised would add its error to it.
  EXPECT_EQ(ran.err, "INFO: text\n");
  // An example that asked for something missing, or got no answer, would show up as nil.
  EXPECT_EQ(ran.out.find("nil"), std::string::npos) << ran.out;
}

// Printing a chunk's values looks up the global print, which a script may
// make raise; that error is printed like any other and the prompt goes on.
TEST_F(ToolTest, LuaPromptGoesOnWhenLookingUpPrintRaises) {
  // After the first line, looking up any missing global raises, and print is now missing, so =1
  // fails while its value is being shown. rawset then stores a new print in _G itself, the lookup
  // no longer reaches the metatable, and =2 is printed through the new function.
  const ToolResult result = run({"lua", "-i"},
                                "print = nil setmetatable(_G, {__index = function(_, k) error('no ' .. k) end})\n"
                                "=1\n"
                                "rawset(_G, 'print', function(v) io.write('got ', v, '\\n') end)\n"
                                "=2\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "> > > > got 2\n> \n");
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "ttbase: stdin:1: no print");
}

}  // namespace
