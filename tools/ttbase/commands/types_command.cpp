// ttbase types [--json]: every public stock type with its label and its rule.

#include <memory>
#include <string>

#include "commands/commands.h"
#include "output/output.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"

namespace ttbase_tool {
namespace {

struct TypesArgs {
  bool json = false;
};

void printText() {
  for (int type : ttservice::definedStockTypes()) {
    const std::string label = ttservice::stockTypeLabel(type);
    std::string line = std::to_string(type);
    line.resize(std::max<std::size_t>(line.size() + 1, 6), ' ');
    if (!label.empty()) line.append(label).append(": ");
    line += ttservice::stockTypeRule(type);
    Output::line(line);
  }
}

void printJson(const ToolContext& context) {
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  for (int type : ttservice::definedStockTypes()) {
    types.push_back(
        {{"type", type}, {"label", ttservice::stockTypeLabel(type)}, {"rule", ttservice::stockTypeRule(type)}});
  }
  Output::object({{"stockTypes", types}, {"dataFiles", context.dataFilesJson()}});
}

}  // namespace

Command addTypesCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<TypesArgs>();
  CLI::App* sub = app.add_subcommand(
      "types", "Print every public stock type with a short label (where the rule makes one plain) and its rule");
  sub->add_flag("--json", args->json, "Print one JSON object");
  sub->footer(
      "Rules name registry types (registry N: the stock-type registry's answer for type N), fields of the\n"
      "instrument's detail row, the name's first characters and today's date, as isTypedStock reads them.");
  return Command{sub, false, [args, &context] {
                   if (args->json) {
                     printJson(context);
                   } else {
                     printText();
                   }
                 }};
}

}  // namespace ttbase_tool
