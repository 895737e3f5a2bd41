// ttbase overdue MARKET CODE DATE: capital-occupation days of a repo.

#include <memory>
#include <string>

#include "commands.h"
#include "occupation_days.h"
#include "output.h"

namespace ttbase_tool {
namespace {

// Holds what the parser fills in; the texts go on as typed, with no check of their form here.
struct OverdueArgs {
  std::string market;
  std::string code;
  std::string date;
  bool json = false;
};

}  // namespace

// Binds the options to the fields now and returns the action that reads them once parsing has
// filled them. `context` is captured by reference, so it must outlive the returned Command.
Command addOverdueCommand(CLI::App& app, ToolContext& context) {
  // Shared with the action below: the parser writes into these fields after this function has
  // returned, so they cannot be plain locals.
  auto args = std::make_shared<OverdueArgs>();
  CLI::App* sub = app.add_subcommand(
      "overdue", "Print the capital-occupation days of a repo traded on DATE (0 for an instrument that is no repo)");
  sub->add_option("MARKET", args->market, "Market code, as SH or SZ")->required();
  sub->add_option("CODE", args->code, "Instrument code, as 204001")->required();
  sub->add_option("DATE", args->date, "Trade date")->type_name("YYYYMMDD")->required();
  sub->add_flag("--json", args->json, "Print one JSON object");
  return Command{sub, true, [args, &context] {
                   Output out(args->json, context.rawGbk);
                   const int days = occupationDays(args->market, args->code, args->date);
                   if (out.json()) {
                     Output::object({{"market", args->market}, {"code", args->code}, {"date", args->date},
                                     {"occupationDays", days}});
                   } else {
                     Output::line(std::to_string(days));
                   }
                 }};
}

}  // namespace ttbase_tool
