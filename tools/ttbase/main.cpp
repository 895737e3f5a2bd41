// ttbase: the trader base library's rules, calendar, terminal information
// and Lua state at the command line.

#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "commands/command_names.h"
#include "commands/commands.h"
#include "output/output.h"
#include "output/standard_output.h"
#include "tool_context.h"
#include "tool_error.h"
#include "ttutils/shown_text.h"
#include "version_text.h"

namespace ttbase_tool {
namespace {

// An adder only registers its subcommand and hands back a Command; nothing is answered until
// runCommand calls that Command's run, after the parse.
typedef Command (*CommandAdder)(CLI::App&, ToolContext&);

// The subcommands, in the order --help lists them.
const CommandAdder kCommands[] = {
    addIsCommand,    addClassifyCommand, addUnitsCommand,  addOverdueCommand,  addCalendarCommand, addHoursCommand,
    addPhaseCommand, addTypesCommand,    addOpnameCommand, addTerminalCommand, addLuaCommand,
};

const char kHelpCommand[] = "help";

const char kExitStatusFooter[] =
    "Exit status:\n"
    "  0  done\n"
    "  1  a runtime failure: a date that is not a real day in the form YYYYMMDD or YYYY-MM-DD, a bad data file\n"
    "     (named with its line), a count of days beyond 9999-12-31, a record of --input that could not be answered,\n"
    "     a warning under --strict, a Lua error\n"
    "  2  bad usage (a --now that is no real moment included)\n"
    "  is --quiet answers with its status alone: 0 true, 1 false, 2 bad usage, 3 failure.\n"
    "Run 'ttbase help COMMAND' or 'ttbase COMMAND --help' for a command's arguments.";

// CLI11 keeps references to these fields and fills them during app.parse, so the context must
// outlive the parse and the fields still hold their defaults while commands are being registered.
void addGlobalOptions(CLI::App& app, ToolContext& context) {
  app.add_option("--data", context.data.dataDir, "Folder of the data files (default: the bundled sample data)")
      ->type_name("DIR");
  app.add_option("--registry", context.data.registry, "Stock-type registry rules (default: DIR/stocktypes.csv)")
      ->type_name("FILE");
  app.add_option("--details", context.data.details, "Instrument details (default: DIR/instruments.csv)")
      ->type_name("FILE");
  app.add_option("--calendar", context.data.calendar, "Trade calendar (default: DIR/calendar.txt)")->type_name("FILE");
  app.add_option("--now", context.nowText,
                 "Fix the current local time for the whole run: the clock, the gateway and the trade date "
                 "(DATE is YYYYMMDD or YYYY-MM-DD)")
      ->type_name("DATE[HHMMSS]");
  app.add_option("--encoding", context.encodingText,
                 "Read the --input file as utf-8 or gbk (default, and always for --details: UTF-8, or GBK for a "
                 "file that is not UTF-8 but is GBK)")
      ->type_name("ENCODING");
  app.add_flag("--gbk", context.rawGbk, "Print the library's Chinese texts as raw GBK bytes instead of UTF-8");
  app.add_flag("--strict", context.strict,
               "Fail (status 1) where a warning would say that an answer rests on what the data does not cover");
}

// Each command's help ends with the global options and the exit statuses,
// so that one page says everything the command takes.
void addCommonFooter(CLI::App& app, CLI::App& command) {
  std::string text = "Global options, before or after the command:\n";
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_lnames().empty() || option->get_name() == "--help" || option->get_name() == "--version") continue;
    std::string flag = option->get_name();
    if (option->get_type_size_max() > 0) flag += " " + option->get_type_name();
    // Pads the flag so that the descriptions line up: "--data DIR" is 10 characters and gets 14
    // blanks. A flag of 24 or more is left whole and pushes its description to the right.
    if (flag.size() < 24) flag.resize(24, ' ');
    text += "  " + flag + " " + option->get_description() + "\n";
  }
  // A command without a footer of its own inherited the tool's.
  const std::string own = command.get_footer() == app.get_footer() ? std::string() : command.get_footer();
  // This replaces the command's footer, so its own text had to be copied first. A second call for
  // the same command would take the combined text for its own and repeat the options.
  command.footer((own.empty() ? "" : own + "\n\n") + text + "\n" + kExitStatusFooter);
}

// CLI11 messages may span lines; the tool reports every failure on one.
std::string oneLine(std::string text) {
  // Each line break becomes one blank, and blanks left at the end are dropped: "a\nb\n" becomes "a
  // b".
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// std::bad_alloc's own text names a type, not the fault.
std::string messageOf(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "out of memory" : error.what();
}

// Flushes the answers already printed before writing the error, so the two keep their order on a
// shared terminal. The message is forced onto one line, while the detail is printed as it stands
// and may span several. Returns the status so that a caller can report and return in one
// statement.
int fail(int status, const std::string& message, const std::string& detail = std::string()) {
  std::cout.flush();
  if (!message.empty()) std::cerr << "ttbase: " << oneLine(message) << '\n';
  if (!detail.empty()) std::cerr << detail << '\n';
  return status;
}

std::vector<std::string> commandNames(const std::vector<Command>& commands) {
  std::vector<std::string> names;
  names.reserve(commands.size());
  for (const Command& command : commands) names.push_back(command.parser->get_name());
  return names;
}

// Builds the error and leaves the throwing to the caller. An empty result from closestCommand
// drops the "did you mean" hint.
ToolError unknownCommand(const std::string& typed, const std::vector<Command>& commands) {
  const std::string near = closestCommand(typed, commandNames(commands));
  return usageError("unknown command '" + ttservice::shownText(typed) + "'" +
                    (near.empty() ? "" : " (did you mean '" + near + "'?)") + "; see ttbase --help");
}

// ttbase help [COMMAND]: the help of the tool or of one command.
int printHelp(CLI::App& app, const std::vector<Command>& commands, int argc, char** argv) {
  // "help" and the words after it; options around it are of no concern.
  int at = 1;
  while (at < argc && argv[at] != std::string(kHelpCommand)) ++at;
  std::vector<std::string> words;
  // For "ttbase --strict help lua" the search stops at index 2 and the words are "help" and "lua";
  // anything starting with a dash is passed over.
  for (int i = at; i < argc; ++i) {
    if (argv[i][0] != '-') words.push_back(argv[i]);
  }
  // The first word is "help" itself, so two words mean one COMMAND and three are too many.
  if (words.size() > 2) throw usageError("help takes one COMMAND at most");
  if (words.size() == 1) {
    std::cout << app.help();
    return kExitOk;
  }
  for (const Command& command : commands) {
    if (command.parser->get_name() == words[1]) {
      // Passing the tool's name makes the usage line read "ttbase COMMAND" instead of the bare
      // command name.
      std::cout << command.parser->help(app.get_name());
      return kExitOk;
    }
  }
  throw unknownCommand(words[1], commands);
}

// A long option given an empty value ("--registry ''") would silently mean
// its default: refuse it. (An empty Lua chunk, lua -e '', is a chunk.)
void refuseEmptyValues(const CLI::App& app) {
  for (const CLI::Option* option : app.get_options()) {
    // Positional arguments and options with only a short name are let through, so an empty NAME or
    // chunk stays legal. Every value of a repeated option is checked.
    const bool takesValue = option->get_type_size_max() > 0 && !option->get_lnames().empty();
    if (!takesValue || option->count() == 0) continue;
    for (const std::string& value : option->results()) {
      if (value.empty()) throw usageError(option->get_name() + " needs a value; it was given an empty one");
    }
  }
}

void runCommand(const Command& command, ToolContext& context) {
  // The fixed time is applied before the data is loaded, so loading and the command run under the
  // same clock. Commands that need no market data skip the load and cannot fail on a bad data
  // file. The warnings are finished last, once the command has had its chance to add some; if it
  // throws, that step is skipped.
  context.applyNow();
  if (command.needsMarketData) context.loadMarketData();
  command.run();
  context.warnings.finish();
}

// Registers the commands, answers help, parses, then runs the one command that was parsed. Returns
// the exit status for finished runs and for CLI11's parse errors; other failures leave as
// exceptions, which main turns into a message and a status.
int run(int argc, char** argv) {
  CLI::App app("The trader base library's market rules, repo calendar, terminal information and Lua state.", "ttbase");
  app.set_version_flag("--version,-V", versionText,
                       "Print the tool's and the library's version and the bundled "
                       "calendar's first and last date");
  app.require_subcommand(1, 1);
  // Subcommands copy the fallthrough setting and the footer from the app when they are created, so
  // both must be set before the adders run. addCommonFooter also relies on the copied footer to
  // recognise a command that has none of its own.
  app.fallthrough();  // global options may follow the command
  app.footer(kExitStatusFooter);
  ToolContext context;
  addGlobalOptions(app, context);
  std::vector<Command> commands;
  for (CommandAdder add : kCommands) commands.push_back(add(app, context));
  for (const Command& command : commands) {
    addCommonFooter(app, *command.parser);
    // The filter is needed: without one CLI11 returns only the subcommands already parsed, and at
    // this point there are none.
    for (CLI::App* sub : command.parser->get_subcommands([](CLI::App*) { return true; })) addCommonFooter(app, *sub);
  }

  const std::string typed = typedCommand(app, argc, argv);
  // Help is answered before app.parse, so the options around it are neither checked nor applied.
  if (typed == kHelpCommand) return printHelp(app, commands, argc, argv);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {  // --help, --version
    // CLI::Success derives from CLI::ParseError, so its handler must stay first, or --help would
    // be reported as bad usage.
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    // A word was typed but no subcommand was recognised, so the word itself is at fault; naming it
    // says more than the parser's message.
    if (!typed.empty() && app.get_subcommands().empty()) throw unknownCommand(typed, commands);
    // A mistyped option of a command is best answered by that command's help.
    const std::string help = typed.empty() ? "ttbase --help" : "ttbase " + typed + " --help";
    return fail(kExitUsage, std::string(error.what()) + " (see " + help + ")");
  }
  for (const Command& command : commands) {
    // require_subcommand(1, 1) lets exactly one command through the parse, so the rest of the body
    // runs once.
    if (!command.parser->parsed()) continue;
    // Empty values are refused before runCommand, so bad usage is reported without loading any
    // data.
    refuseEmptyValues(app);
    refuseEmptyValues(*command.parser);
    for (const CLI::App* sub : command.parser->get_subcommands()) refuseEmptyValues(*sub);
    const CLI::Option* quiet = command.parser->get_option_no_throw("--quiet");
    // A command that does not define --quiet yields a null option here and keeps the ordinary
    // failure statuses.
    context.quietFailures = quiet != nullptr && quiet->count() > 0;
    try {
      runCommand(command, context);
    } catch (const ToolError& error) {
      // Under --quiet status 1 already means "false", so a runtime failure is thrown again with
      // the quiet failure status, keeping its message and detail. Usage errors keep their own
      // status.
      if (!context.quietFailures || error.status() != kExitRuntime) throw;
      throw ToolError(kExitQuietFailure, error.what(), error.detail());
    } catch (const std::exception& error) {
      if (!context.quietFailures) throw;
      throw ToolError(kExitQuietFailure, messageOf(error));
    }
  }
  return context.exitStatus;
}

}  // namespace
}  // namespace ttbase_tool

int main(int argc, char** argv) {
  using namespace ttbase_tool;
  takeStandardOutput();
  try {
    // The flush belongs inside the try: a write that fails only now throws OutputFailed, which is
    // no ToolError, so the std::exception handler below turns it into the runtime status instead
    // of returning success.
    const int status = run(argc, argv);
    // An answer that could not be written (a full disk) is no success.
    if (status != kExitUsage) flushStandardOutput();
    return status;
  } catch (const ToolError& error) {
    return fail(error.status(), error.what(), error.detail());
  } catch (const std::exception& error) {
    return fail(kExitRuntime, messageOf(error));
  } catch (...) {
    return fail(kExitRuntime, "unexpected failure");
  }
}
