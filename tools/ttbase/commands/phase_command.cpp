// ttbase phase MARKET CODE [TIME...] | --input FILE: the trading phase of an
// instrument at moments (now when none is given).

#include <memory>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "hours/hours_answers.h"
#include "input/record_options.h"
#include "output/output.h"
#include "tool_error.h"
#include "ttservice/venues.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

struct PhaseArgs {
  std::string market;
  std::string code;
  std::vector<std::string> times;
  RecordOptions records;
  CLI::Option* marketOption = nullptr;
  CLI::Option* codeOption = nullptr;
};

// The moment of a TIME; empty: now, as the registered clock gives it (--now fixes it).
std::int64_t momentArgument(const std::string& text) {
  if (text.empty()) return ttservice::currentMoment();
  const std::optional<std::int64_t> moment = ttservice::parseMomentText(text);
  if (!moment)
    throw runtimeError("time '" + text +
                       "' is neither YYYY-MM-DD HH:MM[:SS] in Beijing time nor ISO 8601 with an offset (+08:00, Z)");
  return *moment;
}

Json answer(const std::string& market, const std::string& code, const std::string& time, ToolContext& context) {
  return phaseAnswer(market, code, momentArgument(time), context);
}

void printText(const Json& answer) {
  const std::string bounds = answer["start"].is_null() && answer["end"].is_null()
                                 ? std::string()
                                 : (answer["start"].is_null() ? "" : answer["start"].get<std::string>()) + " to " +
                                       (answer["end"].is_null() ? "" : answer["end"].get<std::string>());
  Output::fields({{"time", answer["time"].get<std::string>()},
                  {"phase", answer["phase"].get<std::string>()},
                  {"from-to", bounds},
                  {"trade date", answer["tradeDate"].is_null() ? "" : answer["tradeDate"].get<std::string>()},
                  {"orders", answer["acceptsOrders"].get<bool>() ? "accepted" : "not accepted"},
                  {"matching", answer["matchesOrders"].get<bool>() ? "yes" : "no"},
                  {"standing", answer["standing"].get<std::string>()}});
}

int run(const PhaseArgs& args, ToolContext& context) {
  const Output out(usesJson(args.records), context.rawGbk);
  if (!args.records.input.empty()) {
    if (args.marketOption->count() > 0) throw usageError("phase: give MARKET CODE [TIME...] or --input FILE, not both");
    return answerInputFile(
        context, args.records, {{"market", "code"}, {"time"}}, kPhaseColumns, [&](const InputRecord& record) {
          return std::vector<Json>{answer(record.get("market"), record.get("code"), record.get("time"), context)};
        });
  }
  requireArguments("phase MARKET CODE [TIME...], or phase --input FILE", {args.marketOption, args.codeOption});
  if (args.times.size() > 1) {
    std::vector<AskedRecord> asked;
    for (const std::string& time : args.times) {
      asked.push_back({Json{{"market", args.market}, {"code", args.code}, {"time", time}},
                       [&args, &context, time] { return answer(args.market, args.code, time, context); }});
    }
    return answerRecords(recordFormat(args.records), kPhaseColumns, asked);
  }
  const std::string time = args.times.empty() ? std::string() : args.times.front();
  Json one = answer(args.market, args.code, time, context);
  printAnswer(
      args.records, kPhaseColumns, [&] { return one; }, [&] { printText(one); });
  return kExitOk;
}

}  // namespace

Command addPhaseCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<PhaseArgs>();
  CLI::App* sub = app.add_subcommand(
      "phase", "Print the trading phase of an instrument at a moment: its bounds, trade date, orders and matching");
  args->marketOption = sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE, DCE, BJ");
  args->codeOption = sub->add_option("CODE", args->code, "Instrument code, as 600000, cu2502, SR501");
  sub->add_option("TIME", args->times,
                  "Moments, YYYY-MM-DD HH:MM[:SS] in Beijing time or ISO 8601 with an offset (default: now)")
      ->type_name("TIME...");
  addRecordOptions(sub, args->records);
  sub->footer(
      "--input reads the columns market, code and time (empty or absent: now).\n"
      "Now is the clock's (--now fixes it). An answer whose standing is not known (unknown, assumed, provisional,\n"
      "outside the calendar) is warned about; --strict fails.");
  return Command{sub, true, [args, &context] { context.exitStatus = run(*args, context); }};
}

}  // namespace ttbase_tool
