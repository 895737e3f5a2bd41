// ttbase calendar is|next|prev|add|roll|count|range|holidays|month|info: the
// loaded trade calendar's answers.

#include <unistd.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "input/record_options.h"
#include "output/output.h"
#include "tool_error.h"
#include "trade_dates/calendar_answers.h"
#include "trade_dates/calendar_arguments.h"
#include "trade_dates/calendar_info.h"
#include "trade_dates/market_calendar.h"
#include "trade_dates/month_grid.h"
#include "ttservice/calendar_date.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

// A subcommand of calendar and what it does; it runs after the data are
// loaded, so not as a parser callback.
struct Subcommand {
  // Owned by the parent parser, not by this struct, so it is valid only as long as the app is.
  CLI::App* parser;
  std::function<void()> run;
};
typedef std::vector<Subcommand> Subcommands;

// One question subcommand as its parser shows it.
struct QuestionRow {
  CalendarQuestion question;
  const char* name;
  const char* description;
  // addQuestion binds entry i to QuestionArgs::values[i], an array of two, so a third entry would
  // be written past its end.
  std::vector<std::pair<const char*, const char*>> positionals;  // name, help; at most two
  // Given without the program name, which the usage errors and the footer put in front.
  const char* usage;
};

const char* const kFromHelp =
    "First date, YYYYMMDD, YYYY-MM-DD or today; a year YYYY or a month YYYYMM or YYYY-MM from its first day, "
    "alone its whole span";
const char* const kToHelp = "Last date, included; a year or a month to its last day";

// The table order is the order in which the subcommands are registered. The question of a row
// decides how its words are read, so the positionals must suit readsRange, takesN and fewestWords.
const std::vector<QuestionRow> kQuestions = {
    {CalendarQuestion::kIs,
     "is",
     "Print true or false for each DATE: is it a trade date? (today when no DATE is given)",
     {{"DATE", "Dates, YYYYMMDD, YYYY-MM-DD or today"}},
     "calendar is [DATE...], or calendar is --input FILE"},
    {CalendarQuestion::kNext,
     "next",
     "Print the Nth trade date after DATE (DATE: today, N: 1 when left out)",
     {{"DATE", "A date, YYYYMMDD, YYYY-MM-DD or today"}, {"N", "Trade dates to step, at least 1"}},
     "calendar next [DATE [N]], or calendar next --input FILE [N]"},
    {CalendarQuestion::kPrev,
     "prev",
     "Print the Nth trade date before DATE (DATE: today, N: 1 when left out)",
     {{"DATE", "A date, YYYYMMDD, YYYY-MM-DD or today"}, {"N", "Trade dates to step, at least 1"}},
     "calendar prev [DATE [N]], or calendar prev --input FILE [N]"},
    {CalendarQuestion::kAdd,
     "add",
     "Print the trade date N trade dates from DATE (N = 0: DATE itself if a trade date, else the next; N < 0 steps "
     "back)",
     {{"DATE", "A date, YYYYMMDD, YYYY-MM-DD or today"}, {"N", "Trade dates to step, any integer"}},
     "calendar add DATE N, or calendar add --input FILE [N]"},
    {CalendarQuestion::kRoll,
     "roll",
     "Print DATE if it is a trade date, else the next one (next, the default) or the one before (previous)",
     {{"DATE", "A date, YYYYMMDD, YYYY-MM-DD or today (when left out)"}, {"DIRECTION", "next or previous"}},
     "calendar roll [DATE [next|previous]], or calendar roll --input FILE [next|previous]"},
    {CalendarQuestion::kCount,
     "count",
     "Print the number of trade dates from FROM to TO, both included",
     {{"FROM", kFromHelp}, {"TO", kToHelp}},
     "calendar count FROM [TO], or calendar count --input FILE"},
    {CalendarQuestion::kRange,
     "range",
     "Print the trade dates from FROM to TO, one YYYYMMDD a line",
     {{"FROM", kFromHelp}, {"TO", kToHelp}},
     "calendar range FROM [TO], or calendar range --input FILE"},
    {CalendarQuestion::kHolidays,
     "holidays",
     "Print the weekdays from FROM to TO that are no trade dates, one YYYYMMDD a line with the reason of its closure",
     {{"FROM", kFromHelp}, {"TO", kToHelp}},
     "calendar holidays FROM [TO], or calendar holidays --input FILE"},
};

// The parser writes into these members by address, so the object must not move once its options
// are registered. For the questions other than is, options[i] belongs to values[i]; is has a
// single option, and its words land in dates.
struct QuestionArgs {
  const QuestionRow* row = nullptr;
  std::vector<std::string> dates;  // is: every DATE
  std::string values[2];           // the others: their positionals in order
  std::vector<CLI::Option*> options;
  RecordOptions records;
};

// These questions fill from and to of CalendarAsk where the others fill date, which is why
// runQuestion and answerFile branch on this test.
bool readsRange(CalendarQuestion question) {
  return question == CalendarQuestion::kCount || question == CalendarQuestion::kRange ||
         question == CalendarQuestion::kHolidays;
}

// True for next, prev and add, found by exclusion: a further question would count as taking N
// unless it is ruled out here.
bool takesN(CalendarQuestion question) {
  return !readsRange(question) && question != CalendarQuestion::kIs && question != CalendarQuestion::kRoll;
}

// The column of the one word a question takes beside --input: N or roll's
// direction; empty when it takes none.
std::string fileWordColumn(CalendarQuestion question) {
  if (question == CalendarQuestion::kRoll) return "direction";
  return takesN(question) ? "n" : "";
}

// Where the word after DATE goes: roll's direction or N.
std::string& secondWord(CalendarQuestion question, CalendarAsk& ask) {
  // Returns a reference into ask so that the caller can assign through it; it is valid only while
  // that ask lives.
  return question == CalendarQuestion::kRoll ? ask.direction : ask.n;
}

// The fewest positional words: is, next, prev and roll ask about today
// without any, a range takes a year or a month alone.
std::size_t fewestWords(CalendarQuestion question) {
  // add has no default for N, so a date alone is not enough for it.
  if (question == CalendarQuestion::kAdd) return 2;
  return readsRange(question) ? 1 : 0;
}

// The positional words as given, in order.
std::vector<std::string> words(const QuestionArgs& args) {
  if (args.row->question == CalendarQuestion::kIs) return args.dates;
  std::vector<std::string> given;
  for (std::size_t i = 0; i < args.options.size(); ++i) {
    // The option's count tells a word that was typed from the empty default, so the size of the
    // result is the number of words given. The checks in runQuestion and answerFile rely on that.
    if (args.options[i]->count() > 0) given.push_back(args.values[i]);
  }
  return given;
}

int answerFile(const QuestionArgs& args, const std::vector<std::string>& given, ToolContext& context) {
  const CalendarQuestion question = args.row->question;
  // With --input the one word a question may take is N or roll's direction.
  const std::string column = fileWordColumn(question);
  // The dates come from the file here, so "next --input FILE 3" passes with one word, while "next
  // --input FILE 20240102 3" has two and fails. A range question or is takes no word at all beside
  // a file.
  if (given.size() > (column.empty() ? 0u : 1u)) throw usageError("usage: ttbase " + std::string(args.row->usage));
  // The parser has stored this word under DATE, the first positional, but beside a file it means N
  // or the direction: in "next --input FILE 3" it is the step 3.
  const std::string word = given.empty() ? std::string() : given.front();
  InputColumns input{{"date"}, {}};
  // Range questions read two columns in place of date, so the list is replaced and not extended.
  if (readsRange(question)) input.required = {"from", "to"};
  // add needs its N from the command line or from each record.
  if (!column.empty())
    (question == CalendarQuestion::kAdd && word.empty() ? input.required : input.optional).push_back(column);
  return answerInputFile(context, args.records, input, questionColumns(question), [&](const InputRecord& record) {
    // A word on the command line wins over the record's own column, so one N or direction then
    // serves the whole file.
    const std::string second = word.empty() ? record.get(column) : word;
    CalendarAsk ask{record.get("date"), "", record.get("from"), record.get("to")};
    secondWord(question, ask) = second;
    return std::vector<Json>{answerCalendar(question, ask, context)};
  });
}

// Several dates of is: each answered on its own, as records are.
int answerDates(const QuestionArgs& args, ToolContext& context) {
  const CalendarQuestion question = args.row->question;
  if (usesJson(args.records)) {
    std::vector<AskedRecord> asked;
    for (const std::string& date : args.dates) {
      // The question is only wrapped here and is put when answerRecords calls the closure. The
      // date is copied into it, while the context is held by reference and has to last until
      // answerRecords returns.
      asked.push_back({Json{{"date", date}}, [&context, question, date] {
                         return answerCalendar(question, CalendarAsk{date, "", "", ""}, context);
                       }});
    }
    return answerRecords(recordFormat(args.records), questionColumns(question), asked);
  }
  // A date that fails does not stop the rest: of three dates with a bad second one, the first and
  // third are still answered, and the status ends as kExitRuntime. Exceptions other than ToolError
  // leave the loop.
  int status = kExitOk;
  for (const std::string& date : args.dates) {
    try {
      printCalendarText(question, answerCalendar(question, CalendarAsk{date, "", "", ""}, context));
    } catch (const ToolError& error) {
      // Flushing first keeps the message behind the answers that precede it when both streams go
      // to the same place.
      flushStandardOutput();
      std::cerr << "ttbase: " << error.what() << '\n';
      status = kExitRuntime;
    }
  }
  return status;
}

int runQuestion(const QuestionArgs& args, ToolContext& context) {
  const Output out(usesJson(args.records), context.rawGbk);
  const CalendarQuestion question = args.row->question;
  std::vector<std::string> given = words(args);
  // This has to come before the count of words is checked: add needs two words on the command
  // line, but with a file it may have none, as date and N then come from the records.
  if (!args.records.input.empty()) return answerFile(args, given, context);
  if (given.size() < fewestWords(question)) throw usageError("usage: ttbase " + std::string(args.row->usage));
  // A single date takes the common path below, where an error leaves by exception instead of being
  // printed and turned into a status.
  if (question == CalendarQuestion::kIs && given.size() > 1) return answerDates(args, context);
  // Only a question whose fewestWords is 0 can arrive here without words. A bare "next" thus asks
  // about today, with an empty second word that leaves N to its default.
  if (given.empty()) given.push_back("today");
  const std::string second = given.size() > 1 ? given[1] : "";
  // "count 2027" puts 2027 into from and leaves to empty. "next 20240102 3" sets the date here,
  // and the 3 follows through secondWord on the next line.
  CalendarAsk ask = readsRange(question) ? CalendarAsk{"", "", given[0], second} : CalendarAsk{given[0], "", "", ""};
  if (!readsRange(question)) secondWord(question, ask) = second;
  // Ranges in text form end here, so past this point a range question is answered only for the
  // record formats.
  if (readsRange(question) && !usesJson(args.records)) {
    printRangeText(question, ask, context);
    return kExitOk;
  }
  // Answering before printing means that an error is thrown before there is any output. Both
  // lambdas hand out this one answer, so the question is not asked twice.
  Json answer = answerCalendar(question, ask, context);
  printAnswer(
      args.records, questionColumns(question), [&] { return answer; }, [&] { printCalendarText(question, answer); });
  return kExitOk;
}

Subcommand addQuestion(CLI::App* calendar, const QuestionRow& row, ToolContext& context) {
  auto args = std::make_shared<QuestionArgs>();
  // Kept as a pointer, so row must outlive the returned closure; the entries of kQuestions last
  // for the whole run.
  args->row = &row;
  CLI::App* sub = calendar->add_subcommand(row.name, row.description);
  sub->fallthrough();  // the tool's global options may follow
  // is accepts several dates, so its one positional binds to the vector. The other questions bind
  // each positional to a string of its own.
  if (row.question == CalendarQuestion::kIs) {
    args->options.push_back(
        sub->add_option(row.positionals[0].first, args->dates, row.positionals[0].second)->type_name("DATE..."));
  } else {
    for (std::size_t i = 0; i < row.positionals.size(); ++i) {
      args->options.push_back(sub->add_option(row.positionals[i].first, args->values[i], row.positionals[i].second)
                                  ->type_name(row.positionals[i].first));
    }
  }
  addRecordOptions(sub, args->records);
  // This text repeats the columns answerFile sets up in InputColumns, and the two have to change
  // together.
  const std::string columns = readsRange(row.question)                  ? "from and to"
                              : takesN(row.question)                    ? "date and n (unless N is given)"
                              : row.question == CalendarQuestion::kRoll ? "date and direction (unless given)"
                                                                        : "date";
  sub->footer("ttbase " + std::string(row.usage) + ".\n--input reads the columns " + columns + ".");
  // Nothing is answered yet: the closure keeps args alive, and since run returns nothing, the exit
  // status goes out through the context.
  return {sub, [args, &context] { context.exitStatus = runQuestion(*args, context); }};
}

struct MonthArgs {
  std::string month;
  bool json = false;
};

int runMonth(const MonthArgs& args, ToolContext& context) {
  const int yearMonth = monthArgument(args.month);
  const auto calendar = loadedCalendar();
  // 202702 / 100 is the year 2027 and 202702 % 100 is the month 2.
  const int year = yearMonth / 100;
  const int month = yearMonth % 100;
  // Both results are dereferenced without a test, which relies on monthArgument returning only a
  // real year and month. daysInMonth makes the last day one that exists, such as 29 for February
  // 2024.
  const ttservice::CalendarDay first = *ttservice::CalendarDay::fromCivil(year, month, 1);
  const ttservice::CalendarDay last =
      *ttservice::CalendarDay::fromCivil(year, month, ttservice::daysInMonth(year, month));
  // Only the standing of this count is used, not its number. It is noted before the output forms
  // part, so the grid and the JSON are treated alike.
  const ttservice::TradeCountAnswer counted = calendar->count(first, last);
  noteDayStanding(counted.standing, "calendar month " + args.month, context);
  if (!args.json) {
    // The last argument is true only when standard output is a terminal, so that the colouring
    // meant for a screen does not end up in a file or a pipe.
    for (const std::string& line : monthGrid(*calendar, yearMonth, isatty(STDOUT_FILENO) != 0)) Output::line(line);
    return kExitOk;
  }
  Json tradeDates = Json::array();
  Json holidays = Json::array();
  for (const ttservice::CalendarDay day : calendar->tradeDates(first, last))
    tradeDates.push_back(ttservice::formatDate(day));
  for (const ttservice::CalendarDay day : calendar->holidays(first, last))
    holidays.push_back(ttservice::formatDate(day));
  Output::object({{"month", std::to_string(yearMonth)},
                  {"tradeDates", tradeDates},
                  {"holidays", holidays},
                  {"dayStanding", ttservice::dayStandingName(counted.standing)},
                  {"dataFiles", context.dataFilesJson()}});
  return kExitOk;
}

Subcommand addMonth(CLI::App* calendar, ToolContext& context) {
  auto args = std::make_shared<MonthArgs>();
  CLI::App* sub = calendar->add_subcommand(
      "month", "Print the month as a grid of weeks, Monday first, the weekdays that are no trade dates in brackets");
  sub->fallthrough();
  sub->add_option("MONTH", args->month, "The month, YYYYMM or YYYY-MM")->type_name("YYYYMM")->required();
  sub->add_flag("--json", args->json, "Print JSON: the month's trade dates and holidays");
  sub->footer("On a terminal the closed weekdays are red too; a legend line ends the grid.");
  return {sub, [args, &context] { context.exitStatus = runMonth(*args, context); }};
}

Subcommand addInfo(CLI::App* calendar, ToolContext& context) {
  // Shared because the parser sets the flag after this function has returned, and the closure
  // reads it later still.
  auto json = std::make_shared<bool>(false);
  CLI::App* sub = calendar->add_subcommand(
      "info", "Print the calendar's spans, files, provisional years and the trade dates of each year");
  sub->fallthrough();
  sub->add_flag("--json", *json, "Print JSON: one object");
  sub->footer("Warns when the official calendar ends within 30 days of today (--now fixes today), or has ended.");
  return {sub, [json, &context] {
            // Runs for both output forms, so the warning about an ending calendar is raised with
            // --json too.
            const Json info = calendarInfo(context);
            if (*json) {
              Output::object(info);
            } else {
              printCalendarInfo(info);
            }
          }};
}

}  // namespace

Command addCalendarCommand(CLI::App& app, ToolContext& context) {
  CLI::App* sub = app.add_subcommand("calendar", "Ask the loaded trade calendar: trade dates, steps, counts, months");
  // At least one and at most one subcommand: "calendar" alone is refused by the parser, and the
  // loop in the closure finds one to run.
  sub->require_subcommand(1, 1);
  // Together with the same call on each subcommand, this lets an option a subcommand does not know
  // climb to its parents, so --market may also stand after the subcommand, as in "calendar next
  // --market SHFE".
  sub->fallthrough();
  auto market = std::make_shared<std::string>();
  sub->add_option(
         "--market", *market,
         "Ask the calendar of this market's venue (SH, SHFE, DCE, BJ, ...): its trade dates from its first day")
      ->type_name("MARKET");
  // Filled here while the parsers are built and shared with the returned closure, which keeps the
  // list and the arguments of each subcommand alive until the command runs.
  auto subcommands = std::make_shared<Subcommands>();
  for (const QuestionRow& row : kQuestions) subcommands->push_back(addQuestion(sub, row, context));
  subcommands->push_back(addMonth(sub, context));
  subcommands->push_back(addInfo(sub, context));
  sub->footer(
      "Dates are YYYYMMDD, YYYY-MM-DD or today (--now fixes today); answers are YYYYMMDD. FROM and TO may be a\n"
      "year (2027) or a month (202702, 2027-02): FROM its first day, TO its last; alone, its whole span.\n"
      "An answer that rests on a provisional day (the year whose notice is not out) or a day outside the calendar\n"
      "is warned about once per kind; --strict fails.\n"
      "A date that is no real day fails with status 1. Run 'ttbase calendar SUBCOMMAND --help' for each one.");
  return Command{sub, true, [subcommands, market] {
                   // Must come before the subcommand runs, because its answers depend on the
                   // market chosen. Without --market the empty string is handed over.
                   setCalendarMarket(*market);
                   for (const Subcommand& one : *subcommands) {
                     if (one.parser->parsed()) one.run();
                   }
                 }};
}

}  // namespace ttbase_tool
