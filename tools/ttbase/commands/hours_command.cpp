// ttbase hours MARKET CODE [DATE]: the phases of an instrument's trade date,
// the night session before it included.

#include <memory>
#include <string>

#include "commands/commands.h"
#include "hours/hours_answers.h"
#include "output/output.h"
#include "tool_error.h"
#include "trade_dates/calendar_answers.h"
#include "ttservice/venues.h"

namespace ttbase_tool {
namespace {

struct HoursArgs {
  std::string market;
  std::string code;
  std::string date;
  bool json = false;
};

int run(const HoursArgs& args, ToolContext& context) {
  const Output out(args.json, context.rawGbk);
  // No DATE: the trade date now counts on (after a night session opens, the next one).
  const ttservice::CalendarDay day =
      args.date.empty() ? tradeDateAt(args.market, args.code, ttservice::currentMoment(), calendarDateArgument("today"))
                        : calendarDateArgument(args.date);
  const nlohmann::ordered_json answer = hoursAnswer(args.market, args.code, day, context);
  if (args.json) {
    Output::object(answer);
  } else {
    printHoursText(answer);
  }
  return kExitOk;
}

}  // namespace

Command addHoursCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<HoursArgs>();
  CLI::App* sub =
      app.add_subcommand("hours", "Print the phases of an instrument's trade date, with the night session before it");
  sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE, DCE, BJ")->required();
  sub->add_option("CODE", args->code, "Instrument code, as 600000, cu2502, SR501")->required();
  sub->add_option("DATE", args->date, "The trade date, YYYYMMDD, YYYY-MM-DD or today (default: the trade date of now)");
  sub->add_flag("--json", args->json, "Print JSON: one object with the phases");
  sub->footer(
      "Times are Beijing time. A day that is no trade date has no phases. An answer whose standing is not known\n"
      "(unknown, assumed, provisional, outside the calendar) is warned about; --strict fails.");
  return Command{sub, true, [args, &context] { context.exitStatus = run(*args, context); }};
}

}  // namespace ttbase_tool
