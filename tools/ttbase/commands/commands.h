#ifndef TTSERVICE_TOOLS_TTBASE_COMMANDS_COMMANDS_H_
#define TTSERVICE_TOOLS_TTBASE_COMMANDS_COMMANDS_H_

#include <functional>

#include <CLI/CLI.hpp>

#include "tool_context.h"

namespace ttbase_tool {

// One subcommand: its parser, whether it needs the market data loaded, and
// what it does once the command line is parsed. `run` prints the answer and
// throws ToolError on failure.
struct Command {
  CLI::App* parser = nullptr;
  bool needsMarketData = false;
  std::function<void()> run;
};

// Each adds its subcommand to `app`. The context outlives the commands.
Command addTerminalCommand(CLI::App& app, ToolContext& context);
Command addIsCommand(CLI::App& app, ToolContext& context);
Command addClassifyCommand(CLI::App& app, ToolContext& context);
Command addUnitsCommand(CLI::App& app, ToolContext& context);
Command addOverdueCommand(CLI::App& app, ToolContext& context);
Command addTypesCommand(CLI::App& app, ToolContext& context);
Command addOpnameCommand(CLI::App& app, ToolContext& context);
Command addCalendarCommand(CLI::App& app, ToolContext& context);
Command addLuaCommand(CLI::App& app, ToolContext& context);
Command addHoursCommand(CLI::App& app, ToolContext& context);
Command addPhaseCommand(CLI::App& app, ToolContext& context);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_COMMANDS_COMMANDS_H_
