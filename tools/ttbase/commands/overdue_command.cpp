// ttbase overdue MARKET CODE DATE... | --input FILE [DATE...] [--from D --to D]:
// capital-occupation days of repos.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "answers/instrument_name.h"
#include "answers/occupation_days.h"
#include "commands/commands.h"
#include "input/record_options.h"
#include "output/output.h"
#include "tool_error.h"
#include "ttservice/trade_calendar.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

struct OverdueArgs {
  std::string market;
  std::string code;
  std::vector<std::string> dates;
  std::string from;
  std::string to;
  RecordOptions records;
  CLI::Option* marketOption = nullptr;
  CLI::Option* codeOption = nullptr;
};

const std::vector<std::string> kColumns = {"market",         "code",        "date",          "detailFound",
                                           "dateInCalendar", "isTradeDate", "occupationDays"};

// `text` is the date as given; the answer names it as YYYYMMDD.
Json answer(const std::string& market, const std::string& code, const std::string& text, ToolContext& context) {
  context.checkInstrument(market, code);
  const std::string date = tradeDateArgument(text);
  const int days = occupationDays(market, code, date);
  // The calendar matters only where a repo's days are counted over it.
  const TradeDateCheck check = days > 0 ? context.checkDate(date) : TradeDateCheck();
  Json object = {{"market", market}, {"code", code}, {"date", date}, {"detailFound", lookupDetail(market, code).found}};
  if (days > 0) {
    object["dateInCalendar"] = check.inCalendar;
    object["isTradeDate"] = check.tradeDate;
    object["dayStanding"] = ttservice::dayStandingName(context.checkCountedDays(market, code, date));
  }
  object["occupationDays"] = days;
  object["dataFiles"] = context.dataFilesJson();
  return object;
}

// The dates of --from and --to, after the dates given one by one.
std::vector<std::string> rangeDates(const OverdueArgs& args, const ToolContext& context) {
  if (args.from.empty() && args.to.empty()) return {};
  if (args.from.empty() || args.to.empty()) throw usageError("--from and --to go together");
  const std::string from = tradeDateArgument(args.from);
  const std::string to = tradeDateArgument(args.to);
  if (to < from) throw usageError("--to " + args.to + " lies before --from " + args.from);
  return context.workingDaysBetween(from, to);
}

int run(const OverdueArgs& args, ToolContext& context) {
  const Output out(usesJson(args.records), context.rawGbk);
  // Positionals in order; with --input every one of them is a date.
  std::vector<std::string> words;
  if (args.marketOption->count() > 0) words.push_back(args.market);
  if (args.codeOption->count() > 0) words.push_back(args.code);
  words.insert(words.end(), args.dates.begin(), args.dates.end());
  const bool fromFile = !args.records.input.empty();
  const std::size_t firstDate = fromFile ? 0 : std::min<std::size_t>(2, words.size());
  std::vector<std::string> dates(words.begin() + static_cast<std::ptrdiff_t>(firstDate), words.end());
  for (const std::string& date : rangeDates(args, context)) dates.push_back(date);
  const bool rangeGiven = !args.from.empty();
  // A range may hold no working day: it still stands for the dates to ask.
  const bool datesGiven = !dates.empty() || rangeGiven;

  if (fromFile) {
    const InputColumns input{
        datesGiven ? std::vector<std::string>{"market", "code"} : std::vector<std::string>{"market", "code", "date"},
        {"name", "date"}};
    return answerInputFile(context, args.records, input, kColumns, [&](const InputRecord& record) {
      const std::vector<std::string> recordDates = datesGiven ? dates : std::vector<std::string>{record.get("date")};
      std::vector<Json> answers;
      answers.reserve(recordDates.size());
      for (const std::string& date : recordDates) {
        answers.push_back(answer(record.get("market"), record.get("code"), date, context));
      }
      return answers;
    });
  }
  if (words.size() < 2 || !datesGiven) {
    throw usageError("overdue MARKET CODE DATE... (or --from D --to D), or overdue --input FILE [DATE...]");
  }
  // Several dates are answered as records of --input are: a date that cannot
  // be read is one record not answered, and the others are still answered.
  if (dates.size() == 1 && !rangeGiven) {
    Json single = answer(args.market, args.code, dates.front(), context);
    printAnswer(
        args.records, kColumns, [&] { return single; },
        [&] { Output::line(std::to_string(single["occupationDays"].get<int>())); });
    return kExitOk;
  }
  std::vector<AskedRecord> asked;
  asked.reserve(dates.size());
  for (const std::string& date : dates) {
    asked.push_back({Json{{"market", args.market}, {"code", args.code}, {"date", date}},
                     [&args, &context, date] { return answer(args.market, args.code, date, context); }});
  }
  return answerRecords(recordFormat(args.records), kColumns, asked);
}

}  // namespace

Command addOverdueCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<OverdueArgs>();
  CLI::App* sub = app.add_subcommand(
      "overdue", "Print the capital-occupation days of a repo traded on DATE (0 for an instrument that is no repo)");
  args->marketOption = sub->add_option("MARKET", args->market, "Market code, as SH or SZ");
  args->codeOption = sub->add_option("CODE", args->code, "Instrument code, as 204001");
  sub->add_option("DATE", args->dates, "Trade dates, YYYYMMDD or YYYY-MM-DD")->type_name("DATE...");
  sub->add_option("--from", args->from, "With --to: every working day from this date on")->type_name("DATE");
  sub->add_option("--to", args->to, "With --from: up to this date, inclusive")->type_name("DATE");
  addRecordOptions(sub, args->records);
  sub->footer(
      "One DATE prints the number of days; several dates, --from/--to or --input print one line per answer\n"
      "(a table on a terminal, else tsv, unless --format or --json says otherwise). --input reads the columns market, "
      "code and, unless\n"
      "dates are given, date; with --input every positional argument is a date.");
  return Command{sub, true, [args, &context] { context.exitStatus = run(*args, context); }};
}

}  // namespace ttbase_tool
