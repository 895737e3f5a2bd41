#ifndef TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_PROCESS_H_
#define TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_PROCESS_H_

#include <chrono>
#include <string>
#include <vector>

// What one run of the built ttbase tool gave.
struct ToolResult {
  int status = -1;  // exit status; -1 when the tool did not exit normally
  std::string out;
  std::string err;
  long maxRssKb = 0;  // the child's peak resident set (getrusage's ru_maxrss)
};

// Runs the tool with `args` (without the program name) as a child process,
// feeding `input` to its standard input. With `stdoutFile`, standard output
// goes to that file instead of into the result; with kClosedStdout (the
// pointer, not its text) the tool starts with standard output closed.
extern const char kClosedStdout[];
ToolResult runTool(const std::vector<std::string>& args, const std::string& input = std::string(),
                   const char* stdoutFile = nullptr);

// The same, with its own time limit in place of the usual one (a minute),
// for runs that are long by design.
ToolResult runToolWithin(std::chrono::seconds limit, const std::vector<std::string>& args,
                         const std::string& input = std::string(), const char* stdoutFile = nullptr);

// Runs the tool with its address space limited to `kilobytes` (ulimit -v).
ToolResult runToolInAddressSpace(long kilobytes, const std::vector<std::string>& args);

// Runs the tool with its standard output on a pseudo-terminal, as in a
// shell; the output has the terminal's CRLF line ends turned back into LF.
ToolResult runToolOnTerminal(const std::vector<std::string>& args);

// The tool as a co-process: the test writes to its standard input and reads
// its standard output while it runs.
class ToolCoprocess {
 public:
  explicit ToolCoprocess(const std::vector<std::string>& args);
  ~ToolCoprocess();
  ToolCoprocess(const ToolCoprocess&) = delete;
  ToolCoprocess& operator=(const ToolCoprocess&) = delete;

  void write(const std::string& text);
  // The output up to and including the next '\n', waiting at most
  // `seconds`; empty when none came in time.
  std::string readLine(int seconds);
  // Closes the tool's input and answers its exit status.
  int finish();

 private:
  int pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string pending_;
};

#endif  // TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_PROCESS_H_
