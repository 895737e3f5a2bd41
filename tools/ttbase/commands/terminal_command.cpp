// ttbase terminal [HEAD [IPARG [TAIL]]]: the terminal information string.

#include <memory>
#include <string>

#include "commands/commands.h"
#include "output/output.h"
#include "ttservice/terminal_info.h"

namespace ttbase_tool {
namespace {

struct TerminalArgs {
  std::string head;
  std::string ipToolArg;
  std::string tail;
  bool json = false;
};

// The fields between the separators, the empty ones included.
std::vector<std::string> fieldsOf(const std::string& info) {
  std::vector<std::string> fields(1);
  for (char c : info) {
    if (c == '|') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

Command addTerminalCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<TerminalArgs>();
  CLI::App* sub = app.add_subcommand(
      "terminal", "Print the terminal information string: 13 fields joined by '|' (the machine's facts)");
  sub->add_option("HEAD", args->head, "Leading field, as it is (default empty)");
  sub->add_option("IPARG", args->ipToolArg,
                  "Address whose route picks the local IP address (default: the default route)");
  sub->add_option("TAIL", args->tail, "Twelfth field, as it is (default empty)");
  sub->add_flag("--json", args->json, "Print one JSON object: the string and its fields");
  return Command{
      sub, false, [args, &context] {
        const std::string info = ttservice::genLocalInfo(args->head, args->ipToolArg, args->tail);
        if (args->json) {
          Output::object({{"terminal", info}, {"fields", fieldsOf(info)}, {"dataFiles", context.dataFilesJson()}});
        } else {
          Output::line(info);
        }
      }};
}

}  // namespace ttbase_tool
