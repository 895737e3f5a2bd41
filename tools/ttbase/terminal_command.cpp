// ttbase terminal [HEAD [IPARG [TAIL]]]: the terminal information string.

#include <memory>
#include <string>

#include "commands.h"
#include "output.h"
#include "ttservice/terminal_info.h"

namespace ttbase_tool {
namespace {

struct TerminalArgs {
  std::string head;
  std::string ipToolArg;
  std::string tail;
};

}  // namespace

Command addTerminalCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<TerminalArgs>();
  CLI::App* sub = app.add_subcommand(
      "terminal", "Print the terminal information string: 13 fields joined by '|' (the machine's facts)");
  sub->add_option("HEAD", args->head, "Leading field, as it is (default empty)");
  sub->add_option("IPARG", args->ipToolArg,
                  "Address whose route picks the local IP address (default: the default route)");
  sub->add_option("TAIL", args->tail, "Twelfth field, as it is (default empty)");
  return Command{sub, false, [args] {
                   Output::line(ttservice::genLocalInfo(args->head, args->ipToolArg, args->tail));
                 }};
}

}  // namespace ttbase_tool
