#ifndef TTBASE_TESTS_TOOL_TOOL_PROCESS_H_
#define TTBASE_TESTS_TOOL_TOOL_PROCESS_H_

#include <string>
#include <vector>

// What one run of the built ttbase tool gave.
struct ToolResult {
  int status = -1;  // exit status; -1 when the tool did not exit normally
  std::string out;
  std::string err;
};

// Runs the tool with `args` (without the program name) as a child process,
// feeding `input` to its standard input. With `stdoutFile`, standard output
// goes to that file instead of into the result.
ToolResult runTool(const std::vector<std::string>& args, const std::string& input = std::string(),
                   const char* stdoutFile = nullptr);

#endif  // TTBASE_TESTS_TOOL_TOOL_PROCESS_H_
