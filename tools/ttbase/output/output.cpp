#include "output/output.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "input/gbk_text.h"
#include "output/standard_output.h"
#include "tool_error.h"

namespace ttbase_tool {

Output::Output(bool json, bool rawGbk) : json_(json), rawGbk_(rawGbk) {
  if (json && rawGbk) {
    throw usageError("--gbk cannot be combined with --json, --format or --input: only text answers are GBK");
  }
}

std::string Output::display(const std::string& gbk) const { return rawGbk_ ? gbk : gbkToUtf8(gbk); }

nlohmann::ordered_json Output::jsonText(const std::string& gbk) { return gbkToUtf8(gbk); }

void Output::line(const std::string& text) { std::cout << text << '\n'; }

void Output::fields(const std::vector<Field>& rows) {
  std::size_t width = 0;
  for (const Field& row : rows) width = std::max(width, row.first.size());
  for (const Field& row : rows) {
    std::cout << row.first << std::string(width - row.first.size() + 2, ' ') << row.second << '\n';
  }
}

void Output::object(const nlohmann::ordered_json& value) {
  // Texts typed by the user may be any bytes: replace what is not UTF-8 rather than fail.
  std::cout << value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace ttbase_tool

namespace ttbase_tool {

// The reason is the first failed write's; errno, for a failure of C's
// stdout alone (a Lua script's print), which may no longer hold it.
void checkStandardOutput() {
  if (std::cout && std::ferror(stdout) == 0 && standardOutputFailure() == 0) return;
  const int reason = standardOutputFailure() != 0 ? standardOutputFailure() : errno;
  const std::string message = "cannot write to standard output";
  throw OutputFailed(reason != 0 ? message + ": " + std::strerror(reason) : message);
}

void flushStandardOutput() {
  errno = 0;
  std::cout.flush();
  std::fflush(stdout);
  checkStandardOutput();
}

}  // namespace ttbase_tool
