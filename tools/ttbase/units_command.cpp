// ttbase units MARKET CODE [--op N] [--no-lot]: the trading units of an instrument.

#include <memory>
#include <string>

#include "commands.h"
#include "output.h"
#include "unit_answers.h"

namespace ttbase_tool {
namespace {

// Registers the units subcommand and returns the closure that answers it. Parsing fills a
// UnitsArgs; the closure then reads it, calls askUnits once and prints one JSON object or a list
// of fields, so it must run after parsing.
struct UnitsArgs {
  std::string market;
  std::string code;
  int operation = kDefaultOperation;
  bool noLot = false;
  bool json = false;
};

}  // namespace

Command addUnitsCommand(CLI::App& app, ToolContext& context) {
  // Shared because the options keep references to these fields after this function returns; the
  // closure's copy of the pointer keeps them alive.
  auto args = std::make_shared<UnitsArgs>();
  CLI::App* sub = app.add_subcommand(
      "units", "Print the trade min unit, UI min unit, board lot and unit word of an instrument");
  sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE")->required();
  sub->add_option("CODE", args->code, "Instrument code")->required();
  sub->add_option("--op", args->operation, "Operation value of the order (default 18, buy; see ttbase opname)")
      ->type_name("N");
  sub->add_flag("--no-lot", args->noLot, "Ask the UI min unit without the board-lot rules");
  sub->add_flag("--json", args->json, "Print one JSON object");
  // The context is held by reference, so it must outlive the returned Command.
  return Command{sub, true, [args, &context] {
                   Output out(args->json, context.rawGbk);
                   const UnitAnswers answers =
                       askUnits(args->market, args->code, operationFromValue(args->operation), !args->noLot);
                   if (out.json()) {
                     // The request comes first, as ordered_json keeps insertion order; --no-lot
                     // gives "lot": false.
                     nlohmann::ordered_json object = {{"market", args->market}, {"code", args->code},
                                              {"operation", args->operation}, {"lot", !args->noLot}};
                     // An answer key equal to a request key would overwrite its value.
                     object.update(answers.toJson());
                     Output::object(object);
                   } else {
                     Output::fields(answers.fields(out));
                   }
                 }};
}

}  // namespace ttbase_tool
