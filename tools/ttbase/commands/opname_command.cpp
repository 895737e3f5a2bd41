// ttbase opname [VALUE...]: the display names of order operations.

#include <memory>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "input/decimal_number.h"
#include "output/output.h"
#include "ttservice/operation_type.h"

namespace ttbase_tool {
namespace {

// Operation values are small; every named one lies below this bound, with
// room for values the enumeration may gain.
constexpr int kOperationValueBound = 10000;

struct OpnameArgs {
  std::vector<std::string> values;
  bool json = false;
};

std::vector<int> namedValues() {
  std::vector<int> values;
  for (int value = 0; value < kOperationValueBound; ++value) {
    if (!ttservice::operationValueToString(value).empty()) values.push_back(value);
  }
  return values;
}

void print(const std::vector<int>& values, const Output& out, const ToolContext& context) {
  if (out.json()) {
    nlohmann::ordered_json operations = nlohmann::ordered_json::array();
    for (int value : values) {
      operations.push_back({{"value", value}, {"name", Output::jsonText(ttservice::operationValueToString(value))}});
    }
    Output::object({{"operations", operations}, {"dataFiles", context.dataFilesJson()}});
    return;
  }
  for (int value : values) {
    Output::line(std::to_string(value) + "\t" + out.display(ttservice::operationValueToString(value)));
  }
}

}  // namespace

Command addOpnameCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<OpnameArgs>();
  CLI::App* sub = app.add_subcommand(
      "opname", "Print VALUE<TAB>NAME of order operations (every named operation when no VALUE is given)");
  sub->add_option("VALUE", args->values, "Operation values; a value without a name prints an empty name");
  sub->add_flag("--json", args->json, "Print one JSON object");
  return Command{sub, false, [args, &context] {
                   Output out(args->json, context.rawGbk);
                   std::vector<int> values;
                   for (const std::string& value : args->values) values.push_back(decimalArgument(value, "VALUE"));
                   print(values.empty() ? namedValues() : values, out, context);
                 }};
}

}  // namespace ttbase_tool
