// ttbase lua [-i] [-e CHUNK]... [SCRIPT [ARGS...]]: runs Lua in a ready state.

#include <memory>

#include "commands/commands.h"
#include "scripts/lua_runner.h"
#include "tool_error.h"

namespace ttbase_tool {

Command addLuaCommand(CLI::App& app, ToolContext& context) {
  auto run = std::make_shared<LuaRun>();
  CLI::App* sub = app.add_subcommand(
      "lua", "Run a Lua script (or -e chunks) in a state prepared by the library: records, errors, log levels");
  sub->footer(
      "Form: ttbase lua [-i] [-e CHUNK]... [SCRIPT [ARGS...]]\n"
      "Everything from SCRIPT on belongs to the script, options too. The script gets its arguments as ...\n"
      "and in the global arg (arg[0] is SCRIPT); SCRIPT '-' reads standard input. A Lua error prints its\n"
      "message and a traceback and exits with status 1. local tt = require \"ttservice\" gives the market\n"
      "rules; log(LLV_INFO, ...) writes to standard error; under --now, os.time() and os.date() answer that\n"
      "moment. -i reads further chunks at a prompt (\"=expr\" prints expr), after the chunks and the script.\n");
  sub->add_flag("-i", run->interactive, "Enter an interactive prompt after the chunks and the script");
  sub->add_option("-e", run->chunks, "Run CHUNK before the script; may be given more than once")
      ->type_name("CHUNK")
      ->allow_extra_args(false);
  // Everything from the script name on belongs to the script, options too.
  sub->prefix_command();
  sub->fallthrough(false);
  CLI::App* parser = sub;
  return Command{sub, true, [run, parser] {
                   const std::vector<std::string> rest = parser->remaining();
                   if (!rest.empty()) {
                     run->script = rest.front();
                     run->args.assign(rest.begin() + 1, rest.end());
                   }
                   if (run->script.empty() && run->chunks.empty() && !run->interactive) {
                     throw usageError("lua: give a SCRIPT or -e CHUNK (see ttbase lua --help)");
                   }
                   runLua(*run);
                 }};
}

}  // namespace ttbase_tool
