#include "scripts/lua_prompt_lines.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <editline/readline.h>

#include "scripts/history_file.h"
#include "ttutils/shown_text.h"

namespace ttbase_tool {
namespace {

// Enough to find yesterday's lines again, small enough to rewrite at every exit.
const int kHistoryLines = 500;

bool readPlainLine(const char* prompt, std::string& line) {
  std::fputs(prompt, stdout);
  std::fflush(stdout);
  line.clear();
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, stdin) != nullptr) {
    line += buffer;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      return true;
    }
  }
  return !line.empty();
}

bool readEditedLine(const char* prompt, std::string& line) {
  // What a chunk wrote without a newline shows before the prompt.
  std::fflush(stdout);
  char* text = readline(prompt);
  if (text == nullptr) return false;
  line = text;
  std::free(text);
  if (!line.empty()) add_history(line.c_str());
  return true;
}

std::string historyFileName() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return std::string();
  return std::string(home) + "/.ttbase_history";
}

}  // namespace

PromptLines::PromptLines() : editing_(isatty(STDIN_FILENO) == 1) {
  if (!editing_) return;
  // Lets ~/.editrc give the tool bindings of its own.
  rl_readline_name = "ttbase";
  using_history();
  stifle_history(kHistoryLines);
  historyFile_ = historyFileName();
  // A missing or unreadable history file is a fresh start, not an error.
  if (!historyFile_.empty()) read_history(historyFile_.c_str());
}

// The history is a convenience: a file that cannot be written is a warning,
// and the file is left as it was.
PromptLines::~PromptLines() {
  if (historyFile_.empty()) return;
  const std::string failed = saveHistory(historyFile_);
  if (!failed.empty()) {
    std::fprintf(stderr, "ttbase: warning: the history is not saved in %s: %s\n",
                 ttservice::shownText(historyFile_).c_str(), failed.c_str());
  }
}

bool PromptLines::read(const char* prompt, std::string& line) {
  return editing_ ? readEditedLine(prompt, line) : readPlainLine(prompt, line);
}

}  // namespace ttbase_tool
