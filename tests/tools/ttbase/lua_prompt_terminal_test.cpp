// lua -i at a terminal: the line editor and its history.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

// One line typed at the prompt of a session at `home`, then Ctrl-D: what the
// terminal showed.
std::string sessionAt(const SampleFiles& files, const std::string& home) {
  ToolTerminal terminal(promptArgs(files), home);
  EXPECT_TRUE(terminal.waitFor("> ")) << terminal.screen();
  expectAnswer(terminal, std::string("print(40+2)") + kEnter, 1);
  expectEndOnCtrlD(terminal);
  return terminal.screen();
}

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The history is written whole or not at all: a file replaced in one step,
// no file left beside it, and a history that cannot be written is a warning
// with the system's reason (the session still ends well).
TEST_F(ToolTest, LuaPromptWritesItsHistoryWholeOrWarns) {
  const std::string home = files.path("home");
  std::filesystem::create_directory(home);
  const std::string history = home + "/.ttbase_history";
  std::ofstream(history) << "_HiStOrY_V2_\nold\n";
  EXPECT_EQ(sessionAt(files, home).find("warning"), std::string::npos);
  std::stringstream written;
  written << std::ifstream(history).rdbuf();
  EXPECT_EQ(written.str(), "_HiStOrY_V2_\nold\nprint(40+2)\n");
  EXPECT_EQ(filesIn(home), std::vector<std::string>{".ttbase_history"});
  struct stat mode {};
  ASSERT_EQ(::stat(history.c_str(), &mode), 0);
  EXPECT_EQ(mode.st_mode & 0777, 0600u);  // what is typed at a prompt is the user's alone

  const struct {
    std::string home;
    std::string reason;
  } cases[] = {
      {files.path("no home"), "No such file or directory"},
      {files.path("calendar.txt"), "Not a directory"},  // HOME names a file
  };
  for (const auto& c : cases) {
    EXPECT_NE(sessionAt(files, c.home)
                  .find("ttbase: warning: the history is not saved in " + c.home + "/.ttbase_history: " + c.reason),
              std::string::npos)
        << c.home;
  }
  // A history that is a folder: nothing is left beside it.
  std::filesystem::remove(history);
  std::filesystem::create_directory(history);
  EXPECT_NE(sessionAt(files, home).find(": Is a directory"), std::string::npos);
  EXPECT_EQ(filesIn(home), std::vector<std::string>{".ttbase_history"});
}

}  // namespace
