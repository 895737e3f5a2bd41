#ifndef TTSERVICE_TOOLS_TTBASE_COMMANDS_COMMAND_NAMES_H_
#define TTSERVICE_TOOLS_TTBASE_COMMANDS_COMMAND_NAMES_H_

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace ttbase_tool {

// The command among `names` that `typed` most likely meant: one within two
// edits (a letter left out, added, changed or two swapped), or of which it
// is the start. Empty when none is close.
std::string closestCommand(const std::string& typed, const std::vector<std::string>& names);

// The first word of the command line that is no global option of `app` or
// the value of one: the command, as typed. Empty when there is none.
std::string typedCommand(const CLI::App& app, int argc, char** argv);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_COMMANDS_COMMAND_NAMES_H_
