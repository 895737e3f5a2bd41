// ttbase: the trader base library's rules, calendar, terminal information
// and Lua state at the command line.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "commands.h"
#include "tool_context.h"
#include "tool_error.h"

namespace ttbase_tool {
namespace {

typedef Command (*CommandAdder)(CLI::App&, ToolContext&);

// The subcommands, in the order --help lists them.
const CommandAdder kCommands[] = {
    addIsCommand,     addClassifyCommand, addUnitsCommand,    addOverdueCommand,
    addOpnameCommand, addTerminalCommand, addLuaCommand,
};

void addGlobalOptions(CLI::App& app, ToolContext& context) {
  app.add_option("--data", context.data.dataDir, "Folder of the data files (default: the bundled sample data)")
      ->type_name("DIR");
  app.add_option("--registry", context.data.registry, "Stock-type registry rules (default: DIR/stocktypes.csv)")
      ->type_name("FILE");
  app.add_option("--details", context.data.details, "Instrument details (default: DIR/instruments.csv)")
      ->type_name("FILE");
  app.add_option("--calendar", context.data.calendar, "Trade calendar (default: DIR/calendar.txt)")
      ->type_name("FILE");
  app.add_option("--now", context.nowText,
                 "Fix the current local time for the whole run: the clock, the gateway and the trade date")
      ->type_name("YYYYMMDD[HHMMSS]");
  app.add_flag("--gbk", context.rawGbk, "Print the library's Chinese texts as raw GBK bytes instead of UTF-8");
}

// CLI11 messages may span lines; the tool reports every failure on one.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

int fail(int status, const std::string& message, const std::string& detail = std::string()) {
  std::cout.flush();
  std::cerr << "ttbase: " << oneLine(message) << '\n';
  if (!detail.empty()) std::cerr << detail << '\n';
  return status;
}

int run(int argc, char** argv) {
  CLI::App app("The trader base library's market rules, repo calendar, terminal information and Lua state.",
               "ttbase");
  app.set_version_flag("--version", TTBASE_VERSION);
  app.require_subcommand(1, 1);
  app.fallthrough();  // global options may follow the command
  ToolContext context;
  addGlobalOptions(app, context);
  std::vector<Command> commands;
  for (CommandAdder add : kCommands) commands.push_back(add(app, context));

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {  // --help, --version
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    return fail(kExitUsage, std::string(error.what()) + " (see ttbase --help)");
  }
  for (const Command& command : commands) {
    if (!command.parser->parsed()) continue;
    context.applyNow();
    if (command.needsMarketData) context.loadMarketData();
    command.run();
  }
  return kExitOk;
}

}  // namespace
}  // namespace ttbase_tool

int main(int argc, char** argv) {
  using namespace ttbase_tool;
  try {
    const int status = run(argc, argv);
    // An answer that could not be written (a full disk) is no success.
    std::cout.flush();
    if (status == kExitOk && (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout))) {
      return fail(kExitRuntime, "cannot write to standard output");
    }
    return status;
  } catch (const ToolError& error) {
    return fail(error.status(), error.what(), error.detail());
  } catch (const std::exception& error) {
    return fail(kExitRuntime, error.what());
  } catch (...) {
    return fail(kExitRuntime, "unexpected failure");
  }
}
