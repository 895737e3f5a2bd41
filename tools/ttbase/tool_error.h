#ifndef TTSERVICE_TOOLS_TTBASE_TOOL_ERROR_H_
#define TTSERVICE_TOOLS_TTBASE_TOOL_ERROR_H_

#include <stdexcept>
#include <string>
#include <utility>

namespace ttbase_tool {

// Exit statuses of the tool.
enum ExitStatus {
  kExitOk = 0,
  kExitRuntime = 1,       // a bad file, an impossible date, a failing script, a record not answered
  kExitUsage = 2,         // the command line itself is wrong
  kExitFalse = 1,         // is --quiet: the answer is false
  kExitQuietFailure = 3,  // is --quiet: the question could not be answered
};

// A failure that ends the run: main prints the message as one line on
// standard error, then the detail lines (a Lua traceback) as they are, and
// exits with the status.
class ToolError : public std::runtime_error {
 public:
  ToolError(ExitStatus status, const std::string& message, std::string detail = std::string())
      : std::runtime_error(message), status_(status), detail_(std::move(detail)) {}

  ExitStatus status() const { return status_; }
  const std::string& detail() const { return detail_; }

 private:
  ExitStatus status_;
  std::string detail_;
};

// The command line is wrong (status 2).
inline ToolError usageError(const std::string& message) { return ToolError(kExitUsage, message); }

// The command could not be carried out (status 1).
inline ToolError runtimeError(const std::string& message) { return ToolError(kExitRuntime, message); }

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_TOOL_ERROR_H_
