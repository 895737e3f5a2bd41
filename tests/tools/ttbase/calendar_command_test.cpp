// calendar: the bundled trade calendar's answers at the command line, checked
// against the library's own calendar and against each other.

#include <sstream>

#include <nlohmann/json.hpp>

#include "calendar_days.h"
#include "tool_fixture.h"
#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"

namespace {

using nlohmann::json;
using ttservice::TradeCalendar;

// The calendar the tool loads by default, as the library reads it.
const TradeCalendar& bundledCalendar() {
  // Loaded on the first call and kept for the whole run, so the tests share one read-only calendar
  // instead of parsing both files each time.
  static const boost::shared_ptr<const TradeCalendar> calendar = [] {
    boost::shared_ptr<const TradeCalendar> loaded;
    const ttservice::TTError error =
        TradeCalendar::load(TTBASE_DATA_DIR "/calendar.txt", TTBASE_DATA_DIR "/calendar_provisional.txt", loaded);
    EXPECT_TRUE(error.isSuccess()) << error.errorMsg();
    return loaded;
  }();
  return *calendar;
}

// A final newline adds no empty element, so the size is the number of lines printed; the size
// checks in the tests count on that.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// json::parse throws on a line that is not JSON, which fails the calling test, so stray text on
// standard output cannot pass unnoticed.
std::vector<json> jsonLines(const std::string& text) {
  std::vector<json> result;
  for (const std::string& line : lines(text)) result.push_back(json::parse(line));
  return result;
}

// Weekends, holidays, the ends of the official and provisional spans, and
// days before and after both.
const int kSweep[] = {14000103, 19900101, 19901218, 19901219, 19901222, 20240208, 20240209,
                      20240210, 20240219, 20240927, 20241001, 20241007, 20261231, 20270101,
                      20270104, 20271001, 20271231, 20280101, 20280103, 99991231};

using ttservice::CalendarDay;
using ttservice::test_days::day;

// Gives the compact form the tool prints, such as 20240208. The overload for int goes through
// day(), which throws for a number that names no date, so a mistyped table entry fails its test.
std::string dateText(CalendarDay date) { return ttservice::formatDate(date); }
std::string dateText(int date) { return dateText(day(date)); }

// The bundled data, without the fixture's sample files.
ToolResult bundled(const std::vector<std::string>& args, const std::string& input = std::string()) {
  // No --data is passed, so these runs also test the tool's choice of default folder; the tests
  // that compare file names expect it to be TTBASE_DATA_DIR.
  return runTool(args, input);
}

TEST(CalendarCommand, RangeOfTheOfficialSpanPrintsEveryTradeDate) {
  const ToolResult result = bundled({"calendar", "range", "19901219", "20261231"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Every day asked about lies in the official span, so there is nothing to warn of.
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> dates = lines(result.out);
  // The number pins the data, while the comparison below pins the tool to the library. Adding or
  // removing a trade date in this span means changing 8797 too. ASSERT stops the test before
  // front() and back() could touch an empty list.
  ASSERT_EQ(dates.size(), 8797u);
  EXPECT_EQ(dates.front(), "19901219");
  EXPECT_EQ(dates.back(), "20261231");
  std::vector<std::string> expected;
  for (const CalendarDay date : bundledCalendar().tradeDates(day(19901219), day(20261231))) {
    expected.push_back(dateText(date));
  }
  EXPECT_EQ(dates, expected);
}

// is, next and prev on the command line answer what the library answers;
// a step the calendar has no day for fails, naming the question.
TEST(CalendarCommand, SingleAnswersAgreeWithTheLibrary) {
  const TradeCalendar& calendar = bundledCalendar();
  for (const int date : kSweep) {
    const std::string text = dateText(date);
    EXPECT_EQ(bundled({"calendar", "is", text}).out, calendar.isTradeDate(day(date)).value ? "true\n" : "false\n")
        << text;
    // Pairs each subcommand with the library's answer to the same question, so one loop body
    // checks both directions.
    const struct {
      const char* question;
      ttservice::TradeDateAnswer expected;
    } steps[] = {{"next", calendar.nextTradeDate(day(date))}, {"prev", calendar.previousTradeDate(day(date))}};
    for (const auto& step : steps) {
      const ToolResult result = bundled({"calendar", step.question, text, "--json"});
      // The library has no day to give when a step leaves the range of dates: 99991231 is the last
      // date accepted, so nothing comes after it. The tool must then fail with an empty standard
      // output and name the question, and there is no JSON left to parse.
      if (!step.expected.day) {
        EXPECT_EQ(result.status, 1) << step.question << " " << text;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("calendar " + std::string(step.question) + " " + text), std::string::npos);
        continue;
      }
      // Stops here on a failure, so that the parse below is not given empty output.
      ASSERT_EQ(result.status, 0) << step.question << " " << text << ": " << result.err;
      const json answer = json::parse(result.out);
      EXPECT_EQ(answer["tradeDate"], dateText(*step.expected.day)) << step.question << " " << text;
      EXPECT_EQ(answer["dayStanding"], ttservice::dayStandingName(step.expected.standing)) << text;
      EXPECT_EQ(answer["dataFiles"]["provisionalCalendar"], TTBASE_DATA_DIR "/calendar_provisional.txt");
    }
  }
}

// One --input run per question over the sweep: each answer agrees with the
// library, and the questions agree with each other.
TEST(CalendarCommand, AnswersOverTheSweepAgreeWithEachOther) {
  const TradeCalendar& calendar = bundledCalendar();
  std::string dates = "date\n";
  std::string steps = "date,n\n";
  // The order matters: further down, index 1 is read as -1, index 2 as 0 and index 3 as 1, and the
  // literal 5 in the index arithmetic is the length of this array.
  const int kSteps[] = {-5, -1, 0, 1, 5};
  for (const int date : kSweep) {
    dates += dateText(date) + "\n";
    for (const int n : kSteps) steps += dateText(date) + "," + std::to_string(n) + "\n";
  }
  const std::vector<json> is = jsonLines(bundled({"calendar", "is", "--input", "-", "--json"}, dates).out);
  const std::vector<json> next = jsonLines(bundled({"calendar", "next", "--input", "-", "--json"}, dates).out);
  const std::vector<json> prev = jsonLines(bundled({"calendar", "prev", "--input", "-", "--json"}, dates).out);
  const std::vector<json> add = jsonLines(bundled({"calendar", "add", "--input", "-", "--json"}, steps).out);
  std::size_t count = sizeof kSweep / sizeof kSweep[0];
  // A record without an answer still gets a line, so each output is as long as its input: 20
  // dates, and 100 lines for add. The loops index by position and need these checks first.
  ASSERT_EQ(is.size(), count);
  ASSERT_EQ(next.size(), count);
  ASSERT_EQ(prev.size(), count);
  ASSERT_EQ(add.size(), count * 5);

  std::string ranges = "from,to\n";
  for (std::size_t i = 0; i < count; ++i) {
    const int date = kSweep[i];
    const std::string text = dateText(date);
    EXPECT_EQ(is[i]["isTradeDate"], calendar.isTradeDate(day(date)).value) << text;
    EXPECT_EQ(is[i]["dayStanding"], ttservice::dayStandingName(calendar.isTradeDate(day(date)).standing)) << text;
    for (std::size_t k = 0; k < 5; ++k) {
      const json& step = add[i * 5 + k];
      const ttservice::TradeDateAnswer expected = calendar.advance(day(date), kSteps[k]);
      // value() gives an empty string when the key is missing, so a line holding an error compares
      // equal to a library answer without a day, where reading the key directly would not.
      EXPECT_EQ(step.value("tradeDate", ""), !expected.day ? "" : dateText(*expected.day)) << text << " " << kSteps[k];
      EXPECT_EQ(step.contains("error"), !expected.day) << text << " " << kSteps[k];
    }
    // add 1 is next, add -1 is prev, add 0 is the date itself or the next one.
    EXPECT_EQ(add[i * 5 + 3].value("tradeDate", ""), next[i].value("tradeDate", "")) << text;
    EXPECT_EQ(add[i * 5 + 1].value("tradeDate", ""), prev[i].value("tradeDate", "")) << text;
    // 20240210 is a Saturday inside a closure, so add 0 and next both give 20240219.
    EXPECT_EQ(add[i * 5 + 2].value("tradeDate", ""), is[i]["isTradeDate"] ? text : next[i].value("tradeDate", ""))
        << text;
    // Only a date with a trade date on both sides gives a range between its neighbours; 99991231,
    // with none after it, adds just its single-day range below.
    if (next[i].contains("tradeDate") && prev[i].contains("tradeDate")) {
      ranges += prev[i]["tradeDate"].get<std::string>() + "," + next[i]["tradeDate"].get<std::string>() + "\n";
    }
    ranges += text + "," + text + "\n";
  }

  // From the trade date before to the one after: both ends, and the date
  // itself when it is one; a single day is a trade date or a holiday or a
  // weekend day, exactly one.
  const std::vector<json> counts = jsonLines(bundled({"calendar", "count", "--input", "-", "--json"}, ranges).out);
  // All three questions get the same ranges in the same order, so index i means the same range in
  // each of the outputs.
  const std::vector<json> range = jsonLines(bundled({"calendar", "range", "--input", "-", "--json"}, ranges).out);
  const std::vector<json> holidays = jsonLines(bundled({"calendar", "holidays", "--input", "-", "--json"}, ranges).out);
  ASSERT_EQ(counts.size(), range.size());
  ASSERT_EQ(counts.size(), holidays.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // Taken from the answer because the number of ranges per date varies, so i cannot be traced
    // back to an entry of kSweep.
    const int from = std::stoi(counts[i]["from"].get<std::string>());
    const int to = std::stoi(counts[i]["to"].get<std::string>());
    EXPECT_EQ(counts[i]["count"], calendar.count(day(from), day(to)).count) << from << " " << to;
    EXPECT_EQ(counts[i]["count"], range[i]["tradeDates"].size()) << from << " " << to;
    EXPECT_EQ(counts[i]["dayStanding"], ttservice::dayStandingName(calendar.count(day(from), day(to)).standing));
    std::vector<std::string> expected;
    for (const CalendarDay holiday : calendar.holidays(day(from), day(to))) expected.push_back(dateText(holiday));
    EXPECT_EQ(holidays[i]["holidays"].get<std::vector<std::string>>(), expected) << from << " " << to;
    if (from == to) {
      // A trade date gives 1 + 0, a closed weekday 0 + 1 and a weekend day 0 + 0; a sum of 2 would
      // mean that a day is both a trade date and a holiday.
      EXPECT_LE(range[i]["tradeDates"].size() + holidays[i]["holidays"].size(), 1u) << from;
    } else {
      // The ends were produced by prev and next, so both must be trade dates and must open and
      // close the list.
      EXPECT_EQ(range[i]["tradeDates"].front(), counts[i]["from"]);
      EXPECT_EQ(range[i]["tradeDates"].back(), counts[i]["to"]);
      // The two neighbours always count, and the date between them adds one if it is a trade date
      // itself. For 20240210 the range is 20240208 to 20240219, which counts 2; for a trade date
      // it counts 3.
      EXPECT_GE(counts[i]["count"].get<int>(), 2);
      EXPECT_LE(counts[i]["count"].get<int>(), 3);
    }
  }
}

// An answer that rests on a provisional or an outside day is said once per
// kind; --strict makes it a failure with nothing printed.
TEST(CalendarCommand, ProvisionalAndOutsideAnswersAreWarnedAbout) {
  // The rows step over each border: 20261230 to 20261231 stays official, one day more reaches
  // provisional dates, and 20271231 leads outside. Beyond the end weekdays count as trade dates,
  // while 19900102, a Tuesday before the start, does not. The 292 is made of 23 weekdays in
  // December 2026, 248 dates in 2027 and 21 weekdays in January 2028.
  const struct {
    std::vector<std::string> args;
    const char* out;
    const char* warning;  // empty: none
  } cases[] = {
      {{"calendar", "next", "20261230"}, "20261231\n", ""},
      {{"calendar", "next", "20261231"}, "20270104\n", "rests on provisional trade dates"},
      {{"calendar", "count", "20270101", "20271231"}, "248\n", "rests on provisional trade dates"},
      {{"calendar", "is", "19900102"}, "false\n", "rests on days outside the loaded trade calendar"},
      {{"calendar", "next", "20271231"}, "20280103\n", "rests on days outside the loaded trade calendar"},
      {{"calendar", "count", "20261201", "20280131"}, "292\n", "rests on days outside the loaded trade calendar"},
      {{"calendar", "is", "20270104", "20270105", "20280103"},
       "true\ntrue\ntrue\n",
       "rests on provisional trade dates"},
  };
  for (const auto& c : cases) {
    const ToolResult result = bundled(c.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.out) << c.args[1] << " " << c.args[2];
    // Without a warning there is nothing for --strict to turn into a failure, so the row ends
    // here.
    if (*c.warning == '\0') {
      EXPECT_EQ(result.err, "");
      continue;
    }
    EXPECT_NE(result.err.find(c.warning), std::string::npos) << result.err;
    // Once per kind: the three dates of is give one warning of each kind.
    EXPECT_EQ(result.err.find(c.warning), result.err.rfind(c.warning)) << result.err;
    std::vector<std::string> strict = c.args;
    // --strict is a global option and goes ahead of the command, as --now and --data do.
    strict.insert(strict.begin(), "--strict");
    const ToolResult failed = bundled(strict);
    EXPECT_EQ(failed.status, 1) << failed.err;
    EXPECT_NE(failed.err.find("(--strict)"), std::string::npos) << failed.err;
    // Leaves out the row with three dates, which has five arguments; the check for empty output is
    // made for the single questions only.
    if (c.args.size() <= 4) {
      EXPECT_EQ(failed.out, "");
    }
  }
}

TEST(CalendarCommand, MonthShowsTheClosedWeekdays) {
  const ToolResult result = bundled({"calendar", "month", "202410"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The whole text is compared, so it fixes the layout too: a cell is four characters wide, and
  // the brackets take the place of blanks. 1 October 2024 is a Tuesday, hence the empty Monday
  // cell. The month has 23 weekdays, and the 5 closed ones leave 18.
  EXPECT_EQ(result.out,
            "       October 2024\n"
            " Mo  Tu  We  Th  Fr  Sa  Su\n"
            "    [ 1][ 2][ 3][ 4]  5   6\n"
            "[ 7]  8   9  10  11  12  13\n"
            " 14  15  16  17  18  19  20\n"
            " 21  22  23  24  25  26  27\n"
            " 28  29  30  31\n"
            "[ ] a weekday that is no trade date; 18 trade dates\n");
  // Colour only on a terminal.
  EXPECT_EQ(result.out.find('\033'), std::string::npos);
  // Run on a terminal, the same closed day is wrapped in the escape sequences for red and for
  // reset.
  EXPECT_NE(runToolOnTerminal({"calendar", "month", "202410"}).out.find("\033[31m[ 7]\033[0m"), std::string::npos);
  const json month = json::parse(bundled({"calendar", "month", "202402", "--json"}).out);
  // Weekend days inside the closure, such as 20240210, are not listed as holidays. February 2024
  // has 21 weekdays, and these six leave the 15 trade dates checked next.
  EXPECT_EQ(month["holidays"], json({"20240209", "20240212", "20240213", "20240214", "20240215", "20240216"}));
  EXPECT_EQ(month["tradeDates"].size(), 15u);
  EXPECT_EQ(month["dayStanding"], "official");
  EXPECT_EQ(bundled({"calendar", "month", "2024-10"}).out, result.out);
  // In turn: no month, month 13, month 00, a year before 1400, a full date, a word, and a month of
  // one digit. The message must quote the text as it was given.
  for (const char* bad : {"2024", "2024-13", "202400", "139912", "20241001", "today", "2024-1"}) {
    const ToolResult refused = bundled({"calendar", "month", bad});
    EXPECT_EQ(refused.status, 1) << bad;
    EXPECT_NE(refused.err.find(std::string("'") + bad + "'"), std::string::npos) << refused.err;
  }
}

TEST(CalendarCommand, InfoNamesTheSpansAndWarnsBeforeTheOfficialEnd) {
  // --now fixes what counts as today, so the days left do not change with the date of the test
  // run.
  const json info = json::parse(bundled({"--now", "20240927", "calendar", "info", "--json"}).out);
  EXPECT_EQ(info["official"]["first"], "19901219");
  EXPECT_EQ(info["official"]["last"], "20261231");
  EXPECT_EQ(info["official"]["file"], TTBASE_DATA_DIR "/calendar.txt");
  EXPECT_EQ(info["provisional"]["file"], TTBASE_DATA_DIR "/calendar_provisional.txt");
  EXPECT_EQ(info["provisionalYears"], json({2027}));
  // The calendar starts on 19901219, a Wednesday, and from there to the end of that year there are
  // 9 weekdays.
  EXPECT_EQ(info["years"].front(), json({{"year", 1990}, {"tradeDates", 9}, {"dayStanding", "official"}}));
  // Whole objects are compared, so tradeDatesAtMost has to be present for the provisional year and
  // absent from the official year above.
  EXPECT_EQ(info["years"].back(),
            json({{"year", 2027}, {"tradeDates", 248}, {"dayStanding", "provisional"}, {"tradeDatesAtMost", true}}));
  // From 2024-09-27 it is 730 days to the same day in 2026 and 95 more to 31 December.
  EXPECT_EQ(info["officialDaysLeft"], 825);
  EXPECT_EQ(info["official"]["declared"], json({{"span", true}, {"dates", true}}));
  EXPECT_EQ(info["provisional"]["declared"], json({{"span", true}, {"dates", true}}));
  // The warning starts 30 days before the official end: 20261130 is 31 days away and silent,
  // 20261201 is the first to warn. The bracket after "1 day" keeps the plural form from matching.
  const struct {
    const char* now;
    const char* warning;  // empty: none
  } cases[] = {
      {"20261130", ""},
      {"20261201", "ends on 2026-12-31, in 30 days"},
      {"20261230", "ends on 2026-12-31, in 1 day ("},
      {"20261231", "ends on 2026-12-31, in 0 days"},
      {"20270110", "ended on 2026-12-31, 10 days before today"},
  };
  for (const auto& c : cases) {
    const ToolResult result = bundled({"--now", c.now, "calendar", "info"});
    EXPECT_EQ(result.status, 0) << c.now;
    EXPECT_NE(result.out.find("provisional years   2027\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\n2027  248          provisional\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("A provisional year's count is an upper bound"), std::string::npos) << result.out;
    // Ties silence to the table in both directions: a row without a warning must leave standard
    // error empty, and a row with one must not.
    EXPECT_EQ(result.err.empty(), *c.warning == '\0') << c.now << ": " << result.err;
    // An empty text is found at position 0, so the row without a warning passes here and is really
    // decided by the check above.
    EXPECT_NE(result.err.find(c.warning), std::string::npos) << result.err;
    EXPECT_EQ(bundled({"--strict", "--now", c.now, "calendar", "info"}).status, *c.warning == '\0' ? 0 : 1) << c.now;
  }
}

// --input: a record that cannot be answered gets its error line, the others
// are answered, and the status is 1; a column of the question is required.
TEST(CalendarCommand, InputRecordsAreAnsweredOneByOne) {
  const ToolResult result =
      bundled({"calendar", "add", "--input", "-", "--format", "csv"}, "date,n\n20240208,1\n20240230,1\n20240208,x\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "date,n,tradeDate,dayStanding,error\n"
            "20240208,1,20240219,official,\n"
            "20240230,1,,,(standard input):3: date: not a real date of 1400-01-01 to 9999-12-31: '20240230'\n"
            "20240208,x,,,(standard input):4: N 'x' is not a decimal number\n");
  // N on the command line stands for every record.
  EXPECT_EQ(bundled({"calendar", "next", "--input", "-", "5", "--format", "tsv"}, "date\n2024-02-08\n").out,
            "date\tn\ttradeDate\tdayStanding\terror\n20240208\t5\t20240223\tofficial\t\n");
  // A missing column is a fault of the input and gives 1; the same value missing from the command
  // line, as in "calendar add 20240208", is bad usage and gives 2.
  EXPECT_EQ(bundled({"calendar", "add", "--input", "-"}, "date\n20240208\n").status, 1);    // no n
  EXPECT_EQ(bundled({"calendar", "count", "--input", "-"}, "from\n20240208\n").status, 1);  // no to
}

TEST(CalendarCommand, BadUsageExitsWithTwo) {
  // Status 2 is for a command line that is wrong in itself, unlike the 1 given for an impossible
  // date. A count of 0 or -1 is refused by next and prev, though add accepts both. Dates together
  // with --input, and --json together with another format, contradict each other.
  const std::vector<std::vector<std::string>> cases = {
      {"calendar"},
      {"calendar", "nonsense"},
      {"calendar", "next", "20240208", "0"},
      {"calendar", "prev", "20240208", "-1"},
      {"calendar", "add", "20240208"},
      {"calendar", "add", "20240208", "1.5"},
      {"calendar", "count", "20240208"},
      {"calendar", "range", "today"},
      {"calendar", "roll", "20240208", "back"},
      {"calendar", "roll", "20240208", "next", "1"},
      {"calendar", "range", "20240208", "20240209", "20240210"},
      {"calendar", "is", "20240208", "--input", "-"},
      {"calendar", "next", "20240208", "--json", "--format", "csv"},
  };
  for (const std::vector<std::string>& args : cases) {
    const ToolResult result = bundled(args);
    EXPECT_EQ(result.status, 2) << args.back() << ": " << result.err;
    // Nothing may be printed before the usage is refused, so a script reading the output never
    // gets half an answer.
    EXPECT_EQ(result.out, "") << args.back();
  }
}

TEST(CalendarCommand, SeveralDatesPrintTheGoodAnswers) {
  const ToolResult text = bundled({"calendar", "is", "20240208", "20240230", "20240209"});
  EXPECT_EQ(text.status, 1);
  // The plain text has no line for the failed date, so its two lines answer the first and the
  // third; only standard error tells which one is missing. The csv below keeps a row for it.
  EXPECT_EQ(text.out, "true\nfalse\n");
  EXPECT_NE(text.err.find("'20240230'"), std::string::npos) << text.err;
  const ToolResult csv = bundled({"calendar", "is", "20240208", "20240230", "--format", "csv"});
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(csv.out,
            "date,isTradeDate,dayStanding,error\n20240208,true,official,\n"
            "20240230,,,date: not a real date of 1400-01-01 to 9999-12-31: '20240230'\n");
}

TEST(CalendarCommand, HelpDescribesTheSubcommandsAndEndsWithTheExitStatuses) {
  const ToolResult help = bundled({"help", "calendar"});
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(help.out, bundled({"calendar", "--help"}).out);
  for (const char* word : {"is", "next", "prev", "add", "count", "range", "holidays", "month", "info"}) {
    // The line break, the indent and the blank after the name match an entry of the list, so a
    // short word such as "is" is not found in running text.
    EXPECT_NE(help.out.find("\n  " + std::string(word) + " "), std::string::npos) << word;
  }
  for (const char* sub : {"next", "month", "info"}) {
    const std::string text = bundled({"calendar", sub, "--help"}).out;
    EXPECT_LT(text.find("Global options"), text.find("Exit status:")) << sub;
  }
}

}  // namespace

// A file that declares nothing still loads; info says what it left
// undeclared, beside the span it then speaks for.
TEST(CalendarCommand, InfoSaysWhatACalendarFileLeavesUndeclared) {
  // Two dates make the fallback visible: with no declared span, info shows the first and the last
  // of them, and a declared span replaces them with 2024-09-01 to 2024-09-30.
  const char kDates[] = "2024-09-26\n2024-09-27\n";
  // The four rows are every combination of declaring the span and declaring the number of dates,
  // since each is reported on its own.
  const struct {
    std::string header;
    std::string span;  // as the text shows it
    json declared;
  } cases[] = {
      {"", "2024-09-26 to 2024-09-27 (span and count of dates undeclared)", {{"span", false}, {"dates", false}}},
      {"# official: 2024-09-01 to 2024-09-30\n",
       "2024-09-01 to 2024-09-30 (count of dates undeclared)",
       {{"span", true}, {"dates", false}}},
      {"# official dates: 2\n", "2024-09-26 to 2024-09-27 (span undeclared)", {{"span", false}, {"dates", true}}},
      {"# official: 2024-09-01 to 2024-09-30\n# official dates: 2\n",
       "2024-09-01 to 2024-09-30",
       {{"span", true}, {"dates", true}}},
  };
  for (const auto& c : cases) {
    SampleFiles files;
    const std::string calendar = files.write("calendar.txt", c.header + kDates);
    const std::vector<std::string> info = {"--data", files.dir(), "--now", "20240927", "calendar", "info"};
    const ToolResult text = runTool(info);
    EXPECT_EQ(text.status, 0) << text.err;
    // Only the first line is compared, as it is the one that speaks for the official file. It ends
    // with the path just written, which shows that the tool read this calendar and not the bundled
    // one.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "official            " + c.span + "  " + calendar);
    std::vector<std::string> asJson = info;
    asJson.push_back("--json");
    EXPECT_EQ(json::parse(runTool(asJson).out)["official"]["declared"], c.declared) << c.header;
  }
}
