// lua -i at a terminal: the line editor and its history.

#include "tool_fixture.h"
#include "tool_terminal.h"

namespace {

const char kUp[] = "\x1b[A";
const char kEnter[] = "\r";
const char kEndOfInput[] = "\x04";  // Ctrl-D
// What print(40+2) shows, the terminal turning \n into \r\n, and the prompt after it.
const char kAnswer[] = "42\r\n> ";

std::vector<std::string> promptArgs(const SampleFiles& files) { return {"--data", files.dir(), "lua", "-i"}; }

// Types `keys` and waits for the `n`th answer of the session.
void expectAnswer(ToolTerminal& terminal, const std::string& keys, int n) {
  ASSERT_TRUE(terminal.waitForKeyByKey()) << terminal.screen();
  terminal.type(keys);
  ASSERT_TRUE(terminal.waitFor(kAnswer, n)) << terminal.screen();
}

void expectEndOnCtrlD(ToolTerminal& terminal) {
  ASSERT_TRUE(terminal.waitForKeyByKey()) << terminal.screen();
  terminal.type(kEndOfInput);
  EXPECT_EQ(terminal.finish(), 0) << terminal.screen();
}

TEST_F(ToolTest, LuaPromptOnATerminalRecallsTheLastLineWithUp) {
  ToolTerminal terminal(promptArgs(files), files.dir());
  ASSERT_TRUE(terminal.waitFor("> ")) << terminal.screen();
  ASSERT_NO_FATAL_FAILURE(expectAnswer(terminal, std::string("print(40+2)") + kEnter, 1));
  ASSERT_NO_FATAL_FAILURE(expectAnswer(terminal, std::string(kUp) + kEnter, 2));
  expectEndOnCtrlD(terminal);
  // Up recalled the line rather than being echoed as text.
  EXPECT_EQ(terminal.screen().find("^["), std::string::npos) << terminal.screen();
}

// The history outlives the session: a new one recalls the last one's line.
TEST_F(ToolTest, LuaPromptOnATerminalKeepsItsHistoryInHome) {
  {
    ToolTerminal first(promptArgs(files), files.dir());
    ASSERT_TRUE(first.waitFor("> ")) << first.screen();
    ASSERT_NO_FATAL_FAILURE(expectAnswer(first, std::string("print(40+2)") + kEnter, 1));
    expectEndOnCtrlD(first);
  }
  ToolTerminal second(promptArgs(files), files.dir());
  ASSERT_TRUE(second.waitFor("> ")) << second.screen();
  ASSERT_NO_FATAL_FAILURE(expectAnswer(second, std::string(kUp) + kEnter, 1));
  expectEndOnCtrlD(second);
}

}  // namespace
