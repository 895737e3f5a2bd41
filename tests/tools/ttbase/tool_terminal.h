#ifndef TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_TERMINAL_H_
#define TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_TERMINAL_H_

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// The built ttbase tool run on a pseudo-terminal, as at a user's terminal:
// keys typed in, everything it shows read back. The whole session has a time
// limit, so that a tool that waits for ever fails its test.
class ToolTerminal {
 public:
  // Starts the tool with `args` (without the program name), HOME set to
  // `home` so that the user's own files are neither read nor written.
  ToolTerminal(const std::vector<std::string>& args, const std::string& home);
  ~ToolTerminal();  // kills the tool if it still runs
  ToolTerminal(const ToolTerminal&) = delete;
  ToolTerminal& operator=(const ToolTerminal&) = delete;

  void type(const std::string& keys);

  // Waits until the tool has taken the terminal out of line mode for its line
  // editor. Keys typed before that go through the terminal's own line editing
  // (echoed there, Ctrl-D swallowed as end of line) instead of reaching the
  // tool one by one. False if the time ran out first.
  bool waitForKeyByKey();

  // Reads what the tool shows until it holds `text` `count` times; false if
  // the tool ended or the time ran out first.
  bool waitFor(const std::string& text, int count = 1);

  // Reads until the tool ends; its exit status, -1 if it did not exit normally
  // in time.
  int finish();

  // Everything the tool showed so far, control sequences included.
  const std::string& screen() const { return screen_; }

 private:
  bool readSome();  // false at the end of output or of the time
  int occurrences(const std::string& text) const;

  pid_t pid_ = -1;
  int master_ = -1;
  std::chrono::steady_clock::time_point deadline_;
  std::string screen_;
};

#endif  // TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_TERMINAL_H_
