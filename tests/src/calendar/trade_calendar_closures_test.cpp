// The closures a calendar carries: the lookups, what build() refuses, and
// the closures table as load() reads it, faults named by file and line.
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

using Closure = TradeCalendar::Closure;
using test_days::day;
using test_days::days;
using test_days::span;

// Tests the table of closures that explains why a calendar's weekdays do not trade. Calendars for
// February 2024 are built in memory to try closureOn, closures and the refusals of build, which
// must name the closure at fault. The same month is then written out as files, so that load can be
// checked on quoting, line numbers and missing tables. The last test reads the bundled table and
// asks that it explain each holiday of a long range. Most tests rest on the same list of February
// trade dates, so a change to it moves many expected answers.
Closure closure(int first, int last, DayStanding standing, const std::string& reason, const std::string& notice) {
  return {day(first), day(last), standing, reason, notice};
}

// February 2024, closed 9 and 12 to 16 February (the Spring Festival) and 26 February (a made-up closure).
const std::vector<int> kFebruaryDates = {20240201, 20240202, 20240205, 20240206, 20240207, 20240208, 20240219,
                                         20240220, 20240221, 20240222, 20240223, 20240227, 20240228, 20240229};
// Objects in one source file are initialised in the order they are declared, so this has to stay
// below kFebruaryDates.
const std::vector<CalendarDay> kFebruaryTradeDates = days(kFebruaryDates);
const TradeCalendar::Span kFebruary = span(20240201, 20240229);

// The first closure runs over the weekend of 10 and 11 February: a closure is a range of calendar
// days, not a list of weekdays.
std::vector<Closure> februaryClosures() {
  return {closure(20240209, 20240216, DayStanding::kOfficial, "Spring Festival", "notice A"),
          closure(20240226, 20240226, DayStanding::kOfficial, "Snow", "notice B")};
}

TEST(TradeCalendarClosuresTest, LooksUpTheClosureOfADateAndOfARange) {
  const auto calendar = TradeCalendar::build(kFebruaryTradeDates, kFebruary, {}, std::nullopt, "", februaryClosures());
  const struct {
    int date;
    const char* reason;  // null: no closure
  } cases[] = {
      {20240209, "Spring Festival"}, {20240211, "Spring Festival"},  // a weekend inside the closure
      {20240216, "Spring Festival"}, {20240208, nullptr},           {20240217, nullptr}, {20240226, "Snow"},
      {20240227, nullptr},
  };
  for (const auto& c : cases) {
    // A null pointer means that no closure covers the day. The pointer is used while the calendar
    // is still held.
    const Closure* closure = calendar->closureOn(day(c.date));
    EXPECT_EQ(closure == nullptr ? std::string("none") : closure->reason, c.reason ? c.reason : "none") << c.date;
  }
  // The reasons are joined in the order returned, so the comparison checks the order as well as
  // the choice.
  const auto reasons = [&](int from, int to) {
    std::string joined;
    for (const Closure& row : calendar->closures(day(from), day(to))) joined += row.reason + ";";
    return joined;
  };
  EXPECT_EQ(reasons(20240101, 20241231), "Spring Festival;Snow;");
  // The range begins on the last day of one closure and ends on the only day of the other, so one
  // shared day is enough.
  EXPECT_EQ(reasons(20240216, 20240226), "Spring Festival;Snow;") << "both ends overlap";
  EXPECT_EQ(reasons(20240217, 20240225), "");
  // A reversed range is answered with an empty list, not with an exception.
  EXPECT_EQ(reasons(20240226, 20240209), "") << "a reversed range";
  EXPECT_EQ(TradeCalendar::build(kFebruaryTradeDates, kFebruary)->closureOn(day(20240209)), nullptr) << "no table";
}

TEST(TradeCalendarClosuresTest, RefusesClosuresThatDoNotFitNamingThem) {
  // The rows cover reversed ends, a standing that is neither official nor provisional, closures
  // out of order or sharing a day, a closure on a trade date, and one past the calendar's end. In
  // the overlap row both closures claim 14 February, so even one common day is refused.
  const struct {
    std::vector<Closure> closures;
    const char* message;
  } cases[] = {
      {{closure(20240216, 20240209, DayStanding::kOfficial, "", "")}, "first 2024-02-16 comes after last 2024-02-09"},
      {{closure(20240209, 20240209, DayStanding::kOutside, "", "")},
       "standing 'outside' is neither official nor provisional"},
      {{closure(20240212, 20240216, DayStanding::kOfficial, "", ""),
        closure(20240209, 20240209, DayStanding::kOfficial, "", "")},
       "closure 2024-02-09 to 2024-02-09: overlaps or comes before the closure 2024-02-12 to 2024-02-16"},
      {{closure(20240209, 20240214, DayStanding::kOfficial, "", ""),
        closure(20240214, 20240216, DayStanding::kOfficial, "", "")},
       "overlaps"},
      {{closure(20240208, 20240209, DayStanding::kOfficial, "", "")}, "2024-02-08 is a trade date of the calendar"},
      {{closure(20240301, 20240301, DayStanding::kOfficial, "", "")},
       "reaches past 2024-02-29, the calendar's last day"},
  };
  for (const auto& c : cases) {
    try {
      TradeCalendar::build(kFebruaryTradeDates, kFebruary, {}, std::nullopt, "", c.closures);
      // Runs only if build accepted the closures; the loop then goes on with the next row.
      ADD_FAILURE() << "accepted, expected: " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Before the calendar no day trades: a closure there contradicts nothing.
  const std::vector<Closure> before = {closure(20240102, 20240102, DayStanding::kOfficial, "Before", "")};
  // The calendar is a temporary that lives until the end of this statement, so the closure must be
  // read within it.
  EXPECT_EQ(TradeCalendar::build(kFebruaryTradeDates, kFebruary, {}, std::nullopt, "", before)
                ->closureOn(day(20240102))
                ->reason,
            "Before");
  EXPECT_THROW(TradeCalendar::build({}, std::nullopt, {}, std::nullopt, "", before), std::invalid_argument)
      << "an empty calendar trades every weekday";
}

class ClosuresFileTest : public ::testing::Test {
 protected:
  std::string writeFile(const std::string& name, const std::string& content) {
    const std::string path = ::testing::TempDir() + "closures_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
    // The temporary stream closes here, so the file is complete before its path is used. Binary
    // mode keeps the byte order mark and the line ends as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // Writes the February dates in the form the calendar file takes: 20240201 becomes "2024-02-01"
  // by cutting its digits at 4 and 6. The span comment is needed because the dates alone would not
  // state where the known days end.
  std::string calendarFile() {
    std::string text = "# official: 2024-02-01 to 2024-02-29\n";
    for (const int date : kFebruaryDates) {
      const std::string digits = std::to_string(date);
      text += digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2) + "\n";
    }
    return writeFile("calendar.txt", text);
  }

  static constexpr const char* kHeader = "# Closures\n#\nfirst,last,standing,reason,notice\n";
};

TEST_F(ClosuresFileTest, ReadsQuotedFieldsAndABom) {
  // The byte order mark stands before the first comment sign, so it must be dropped for that line
  // to be seen as a comment. The first row ends in "\r\n" and the second in "\n".
  const std::string closures = writeFile(
      "closures.csv", "\xEF\xBB\xBF" + std::string(kHeader) +
                          "2024-02-09,2024-02-16,official,\"Spring Festival, its eve\",\"the \"\"2024\"\" notice\"\r\n"
                          "2024-02-26,2024-02-26,official,,\n");
  boost::shared_ptr<const TradeCalendar> calendar;
  const TTError error = TradeCalendar::load(calendarFile(), "", closures, calendar);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  const Closure* festival = calendar->closureOn(day(20240212));
  // Stops the test here, because the checks below read through the pointer.
  ASSERT_NE(festival, nullptr);
  EXPECT_EQ(festival->first, day(20240209));
  EXPECT_EQ(festival->last, day(20240216));
  // The comma lies inside quotes, so it belongs to the reason and does not start a new field.
  EXPECT_EQ(festival->reason, "Spring Festival, its eve");
  // Within a quoted field two quotes in a row stand for one.
  EXPECT_EQ(festival->notice, "the \"2024\" notice");
  // Reason and notice may both be empty, as long as their commas are there to make five fields.
  EXPECT_EQ(calendar->closureOn(day(20240226))->reason, "");
  EXPECT_NE(calendar->source().find(closures), std::string::npos);
}

TEST_F(ClosuresFileTest, RefusesAFaultWithItsLineAndReason) {
  // An empty line below the header is not skipped: it counts as a row with one field. The standing
  // must match in case too, so "Official" is refused. The last row shows that a provisional
  // closure may not reach past the known days either.
  const struct {
    const char* rows;     // below the header, which is line 3
    const char* message;  // after the path
  } cases[] = {
      {"2024-02-09,2024-02-16,official,Spring Festival\n", ":4: 4 fields, a row has 5 (first,last,standing,"},
      {"2024-02-09,2024-02-16,official,a,b,c\n", ":4: 6 fields"},
      {"\n", ":4: 1 fields"},
      {"2024-02-09,20240216,official,a,b\n", ":4: last '20240216' is not a real date YYYY-MM-DD"},
      {"2024-02-30,2024-02-30,official,a,b\n", ":4: first '2024-02-30' is not a real date"},
      {"2024-02-09,2024-02-16,Official,a,b\n", ":4: standing 'Official' is neither official nor provisional"},
      {"2024-02-09,2024-02-16,official,\"open,b\n", ":4: a quoted field is not closed on its line"},
      {"2024-02-09,2024-02-16,official,\"a\"x,b\n", ":4: text after the closing quote"},
      {"2024-02-16,2024-02-09,official,a,b\n", ":4: first 2024-02-16 comes after last 2024-02-09"},
      {"2024-02-26,2024-02-26,official,a,b\n2024-02-09,2024-02-16,official,a,b\n",
       ":5: overlaps or comes before the closure 2024-02-26 to 2024-02-26"},
      {"2024-02-09,2024-02-16,official,a,b\n2024-02-19,2024-02-19,official,a,b\n",
       ":5: 2024-02-19 is a trade date of the calendar"},
      {"2024-02-26,2024-03-01,provisional,a,b\n", ":4: reaches past 2024-02-29"},
  };
  for (const auto& c : cases) {
    // Each pass overwrites the same file, so load sees the header and the rows of one case only.
    const std::string closures = writeFile("closures.csv", kHeader + std::string(c.rows));
    // A new pointer for each row, so the check for null below cannot be met by an earlier
    // calendar.
    boost::shared_ptr<const TradeCalendar> calendar;
    const TTError error = TradeCalendar::load(calendarFile(), "", closures, calendar);
    EXPECT_EQ(error.errorID(), TradeCalendar::kFileMalformed) << c.rows;
    EXPECT_FALSE(calendar) << c.rows;
    // The message must open with the full path; the check after it looks for the line number and
    // the reason.
    EXPECT_EQ(error.errorMsg().substr(0, closures.size()), closures);
    EXPECT_NE(error.errorMsg().find(c.message), std::string::npos) << error.errorMsg();
  }
  boost::shared_ptr<const TradeCalendar> calendar;
  // A file without a header has no line to blame, so the message gives none, whereas a wrong
  // header is reported with its line.
  TTError error = TradeCalendar::load(calendarFile(), "", writeFile("header.csv", "# only a comment\n"), calendar);
  EXPECT_EQ(error.errorID(), TradeCalendar::kFileMalformed);
  EXPECT_NE(error.errorMsg().find("header.csv: no header line first,last,standing,reason,notice"), std::string::npos)
      << error.errorMsg();
  error = TradeCalendar::load(calendarFile(), "", writeFile("wrong.csv", "first,last,reason\n"), calendar);
  EXPECT_EQ(error.errorID(), TradeCalendar::kFileMalformed);
  EXPECT_NE(error.errorMsg().find("wrong.csv:1: the header must be first,last,standing,reason,notice"),
            std::string::npos)
      << error.errorMsg();
  // A missing table is an error once its path is given; an empty path in the second argument
  // merely means no provisional file.
  error = TradeCalendar::load(calendarFile(), "", ::testing::TempDir() + "no_closures.csv", calendar);
  EXPECT_EQ(error.errorID(), TradeCalendar::kFileUnreadable) << "a table named must exist";
  EXPECT_NE(error.errorMsg().find("no_closures.csv: cannot open the file"), std::string::npos);
}

TEST(TradeCalendarClosuresBundledTest, TheBundledTableExplainsTheClosedDays) {
  boost::shared_ptr<const TradeCalendar> calendar;
  const TTError error =
      TradeCalendar::load(TTSERVICE_DATA_DIR "/calendar.txt", TTSERVICE_DATA_DIR "/calendar_provisional.txt",
                          TTSERVICE_DATA_DIR "/closures.csv", calendar);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  EXPECT_EQ(calendar->closureOn(day(20240209))->reason, "Spring Festival and its eve");
  const Closure* makeUp = calendar->closureOn(day(20270209));
  // Guards the reads below, as closureOn gives null for a day without a closure.
  ASSERT_NE(makeUp, nullptr);
  EXPECT_EQ(makeUp->standing, DayStanding::kProvisional);
  // Compares the start of the reason only, so the table may say more after it.
  EXPECT_EQ(makeUp->reason.rfind("Spring Festival: made up for 6 and 7 February", 0), 0u) << makeUp->reason;
  EXPECT_NE(makeUp->notice.find("Article 6"), std::string::npos) << makeUp->notice;
  // Every closed weekday since the first year with a row is explained.
  for (const CalendarDay date : calendar->holidays(day(19910101), day(20271231)))
    EXPECT_NE(calendar->closureOn(date), nullptr) << date;
}

}  // namespace
}  // namespace ttservice
