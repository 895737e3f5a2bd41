#ifndef TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_PROMPT_LINES_H_
#define TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_PROMPT_LINES_H_

#include <string>

namespace ttbase_tool {

// Where the Lua prompt's lines come from. On a terminal, libedit's line
// editor: the arrows move in the line and through the history, which is kept
// in $HOME/.ttbase_history between runs (written whole at the end, or not
// at all with a warning on standard error). From a pipe or a file, standard
// input as it is, the prompts written to standard output.
class PromptLines {
 public:
  PromptLines();
  ~PromptLines();
  PromptLines(const PromptLines&) = delete;
  PromptLines& operator=(const PromptLines&) = delete;

  // Shows `prompt` and reads one line without its newline; false at the end
  // of input.
  bool read(const char* prompt, std::string& line);

 private:
  bool editing_;
  std::string historyFile_;  // empty: no history file
};

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_SCRIPTS_LUA_PROMPT_LINES_H_
