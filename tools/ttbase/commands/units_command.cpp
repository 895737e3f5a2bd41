// ttbase units MARKET CODE | --input FILE [--op N] [--no-lot]: the trading
// units of an instrument.

#include <memory>
#include <string>

#include "answers/instrument_name.h"
#include "answers/unit_answers.h"
#include "commands/commands.h"
#include "input/decimal_number.h"
#include "input/record_options.h"
#include "output/output.h"
#include "tool_error.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

struct UnitsArgs {
  std::string market;
  std::string code;
  std::string operation = std::to_string(kDefaultOperation);
  bool noLot = false;
  RecordOptions records;
  CLI::Option* marketOption = nullptr;
  CLI::Option* codeOption = nullptr;
};

const std::vector<std::string> kColumns = {"market",       "code",      "operation", "lot",     "detailFound",
                                           "tradeMinUnit", "uiMinUnit", "boardLot",  "unitWord"};

Json answer(const std::string& market, const std::string& code, ttservice::EOperationType operation, bool lot,
            ToolContext& context) {
  context.checkInstrument(market, code);
  const UnitAnswers answers = askUnits(market, code, operation, lot);
  Json object = {{"market", market},
                 {"code", code},
                 {"operation", static_cast<int>(operation)},
                 {"lot", lot},
                 {"detailFound", lookupDetail(market, code).found}};
  object.update(answers.toJson());
  object["dataFiles"] = context.dataFilesJson();
  return object;
}

int run(const UnitsArgs& args, ToolContext& context) {
  const Output out(usesJson(args.records), context.rawGbk);
  // A bad --op is a usage error before any record.
  const ttservice::EOperationType operation = operationFromValue(decimalArgument(args.operation, "--op"));
  const bool lot = !args.noLot;
  if (!args.records.input.empty()) {
    if (args.marketOption->count() > 0) throw usageError("units: give MARKET CODE or --input FILE, not both");
    return answerInputFile(
        context, args.records, {{"market", "code"}, {"name"}}, kColumns, [&](const InputRecord& record) {
          return std::vector<Json>{answer(record.get("market"), record.get("code"), operation, lot, context)};
        });
  }
  requireArguments("units MARKET CODE, or units --input FILE", {args.marketOption, args.codeOption});
  printAnswer(
      args.records, kColumns, [&] { return answer(args.market, args.code, operation, lot, context); },
      [&] {
        context.checkInstrument(args.market, args.code);
        Output::fields(askUnits(args.market, args.code, operation, lot).fields(out));
      });
  return kExitOk;
}

}  // namespace

Command addUnitsCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<UnitsArgs>();
  CLI::App* sub =
      app.add_subcommand("units", "Print the trade min unit, UI min unit, board lot and unit word of an instrument");
  args->marketOption = sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE");
  args->codeOption = sub->add_option("CODE", args->code, "Instrument code");
  sub->add_option("--op", args->operation, "Operation value of the order (default 18, buy; see ttbase opname)")
      ->type_name("N");
  sub->add_flag("--no-lot", args->noLot, "Ask the UI min unit without the board-lot rules");
  addRecordOptions(sub, args->records);
  sub->footer("--input reads the columns market and code (a name column is allowed and not read).");
  return Command{sub, true, [args, &context] { context.exitStatus = run(*args, context); }};
}

}  // namespace ttbase_tool
