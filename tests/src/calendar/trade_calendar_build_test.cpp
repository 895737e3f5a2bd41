// What TradeCalendar::build and load accept and refuse, and the answers that
// the day-by-day reference does not sweep: far steps, unreal dates, the spans.
#include <climits>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar_days.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

using Span = TradeCalendar::Span;
using test_days::day;
using test_days::days;
using test_days::span;
using test_days::ymdOf;

// Pins down which dates and spans TradeCalendar::build and load take, and what their refusals
// name. build throws std::invalid_argument, while load returns a TTError and hands the calendar
// back through a reference. The load tests write small files to the temporary folder and check
// spans, source and messages with their line numbers. Other tests ask for steps that run out of
// days, for standings across two adjoining spans, and for a few known dates of the bundled
// calendar.
constexpr std::nullopt_t kNone = std::nullopt;

TEST(TradeCalendarBuildTest, RefusesBadDatesAndSpansNamingThem) {
  // Each row breaks one rule: a date listed twice, a weekend, a date outside its span, a reversed
  // span, dates without a span, or a provisional span that leaves a gap. In the gap row the
  // official span ends on 2024-01-31 and the provisional one begins on 2024-02-02, so 1 February
  // belongs to neither.
  const struct {
    std::vector<int> official;
    std::optional<Span> officialSpan;
    std::vector<int> provisional;
    std::optional<Span> provisionalSpan;
    const char* named;
  } cases[] = {
      {{20240102, 20240102}, span(20240101, 20240131), {}, kNone, "2024-01-02"},
      {{20240106}, span(20240101, 20240131), {}, kNone, "2024-01-06"},
      {{20240201}, span(20240101, 20240131), {}, kNone, "2024-02-01"},
      {{20240102}, span(20240131, 20240101), {}, kNone, "2024-01-31 to 2024-01-01"},
      {{20240102}, kNone, {}, kNone, "official"},
      {{}, span(20240101, 20240131), {20240202}, span(20240202, 20240229), "2024-02-02 to 2024-02-29"},
      {{}, span(20240101, 20240131), {20240130}, span(20240201, 20240229), "2024-01-30"},
      {{}, span(20240101, 20240131), {}, span(20240229, 20240201), "2024-02-29 to 2024-02-01"},
      {{}, span(20240101, 20240131), {20240202}, kNone, "provisional"},
      {{}, kNone, {}, span(20240201, 20240229), "provisional"},
  };
  for (const auto& c : cases) {
    try {
      TradeCalendar::build(days(c.official), c.officialSpan, days(c.provisional), c.provisionalSpan);
      // Reached only when build returns without throwing; it records a failure and lets the
      // remaining rows run.
      ADD_FAILURE() << "accepted, expected a refusal naming " << c.named;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

TEST(TradeCalendarBuildTest, FarStepsHaveNoAnswer) {
  const auto calendar = TradeCalendar::build(days({20240102, 20240103}), span(20240101, 20240105));
  // A missing answer shows up as 0 here, since ymdOf turns it into a number that is no date.
  const auto advance = [&](int date, int n) { return ymdOf(calendar->advance(day(date), n)); };
  // Before the span there is nothing to step back to; after it the weekdays run out at 9999-12-31.
  EXPECT_EQ(advance(20240102, INT_MIN), 0);
  // INT_MIN has no positive counterpart in an int, so a backward step count must not simply be
  // negated.
  EXPECT_EQ(calendar->advance(day(20240102), INT_MIN).standing, DayStanding::kOutside) << "none is outside";
  // 2024-01-02 is the first listed date, so already the first of the two steps back finds nothing.
  EXPECT_EQ(advance(20240102, -2), 0);
  EXPECT_EQ(advance(20240102, INT_MAX), 0);
  EXPECT_EQ(advance(99991231, 1), 0);
  // A step of 0 stays on a day that trades, and past the span each weekday does.
  EXPECT_EQ(advance(99991231, 0), 99991231) << "a Friday";
  EXPECT_EQ(advance(99991231, -1), 99991230);
  // The first step reaches 2024-01-03, and 4 and 5 January are inside the span but unlisted, so
  // they do not count. The other 999 steps are weekdays from Monday 2024-01-08: 199 full weeks and
  // four days, ending on Thursday 2027-11-04.
  EXPECT_EQ(advance(20240102, 1000), 20271104);
  EXPECT_EQ(advance(20271104, -1000), 20240102);
  EXPECT_EQ(calendar->advance(day(20240102), 1000).standing, DayStanding::kOutside);
  // Zero steps have no answer here, whereas advance by 0 gives the day itself or the next one that
  // trades.
  EXPECT_EQ(ymdOf(calendar->nextTradeDate(day(20240102), 0)), 0);
  // Nothing trades before the span and two days trade in it, so the rest of the total must come
  // from 2024-01-06 onwards, the day after the span.
  EXPECT_EQ(calendar->count(CalendarDay::first(), CalendarDay::last()).count,
            2 + calendar->count(day(20240106), CalendarDay::last()).count);
}

TEST(TradeCalendarBuildTest, SpansStandingsAndYears) {
  // The provisional span begins the day after the official one ends, which build demands.
  const auto calendar = TradeCalendar::build(days({20261230, 20261231}), span(20261201, 20261231), days({20270104}),
                                             span(20270101, 20270110), "files");
  EXPECT_EQ(calendar->officialSpan()->first, day(20261201));
  EXPECT_EQ(calendar->provisionalSpan()->last, day(20270110));
  EXPECT_EQ(calendar->knownSpan()->first, day(20261201));
  EXPECT_EQ(calendar->knownSpan()->last, day(20270110));
  EXPECT_EQ(calendar->source(), "files");
  EXPECT_EQ(calendar->yearCounts(), (std::vector<std::pair<int, int>>{{2026, 2}, {2027, 1}}));
  // 2027-01-01 is a Friday inside the provisional span but unlisted, so the step passes over it
  // and the weekend to Monday the 4th.
  EXPECT_EQ(ymdOf(calendar->nextTradeDate(day(20261231))), 20270104);
  EXPECT_EQ(calendar->nextTradeDate(day(20261231)).standing, DayStanding::kProvisional);
  EXPECT_EQ(calendar->nextTradeDate(day(20261230)).standing, DayStanding::kOfficial);
  // The rest of the span lists no further date, so the answer is Monday 2027-01-11, one day past
  // its end.
  EXPECT_EQ(calendar->nextTradeDate(day(20270104)).standing, DayStanding::kOutside);
  // 2027-01-10 is a Sunday: the standing tells which span a day lies in, not whether it trades.
  EXPECT_STREQ(dayStandingName(calendar->standing(day(20270110))), "provisional");
  EXPECT_STREQ(dayStandingName(DayStanding::kInvalidDate), "invalid date");

  const auto none = TradeCalendar::empty();
  EXPECT_FALSE(none->knownSpan());
  EXPECT_FALSE(none->officialSpan());
  EXPECT_TRUE(none->yearCounts().empty());
  EXPECT_TRUE(none->isTradeDate(day(20240102)).value);
  EXPECT_FALSE(none->isTradeDate(day(20240106)).value);
  // Without a span each weekday trades, even 1 January, so no weekday is left over as a holiday.
  EXPECT_TRUE(none->holidays(day(20240101), day(20241231)).empty());
}

class TradeCalendarLoadTest : public ::testing::Test {
 protected:
  std::string writeFile(const std::string& name, const std::string& content) {
    // The running test's name is part of the path, so tests of this fixture do not overwrite each
    // other's files.
    const std::string path = ::testing::TempDir() + "calendar_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
    // The stream is a temporary that closes at the end of the statement, so the content is on disk
    // before load opens the path. Binary mode keeps "\r\n" as written.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
};

TEST_F(TradeCalendarLoadTest, SpansFromTheirCommentsOrFromTheDates) {
  // The first comment names no span and is passed over, and a comment may follow a date on its
  // line.
  const std::string official =
      writeFile("official.txt", "# Calendar\n#   official: 2026-12-01 to 2026-12-31\n2026-12-30\n2026-12-31  # eve\n");
  // The span in the comment reaches to 31 January although the only date is the 4th, and the lines
  // end in "\r\n".
  const std::string provisional =
      writeFile("provisional.txt", "# provisional: 2027-01-01 to 2027-01-31\r\n2027-01-04\r\n");
  boost::shared_ptr<const TradeCalendar> calendar;
  TTError error = TradeCalendar::load(official, provisional, calendar);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  EXPECT_EQ(calendar->officialSpan()->first, day(20261201));
  EXPECT_EQ(calendar->provisionalSpan()->last, day(20270131));
  EXPECT_EQ(calendar->count(day(20261201), day(20270131)).count, 3);
  EXPECT_NE(calendar->source().find(provisional), std::string::npos);

  // The dates stand in reverse order and no comment gives a span, so the span must run from the
  // earliest date to the latest.
  const std::string bare = writeFile("bare.txt", "2024-01-03\n2024-01-02\n");
  error = TradeCalendar::load(bare, writeFile("absent_dir_marker", "") + ".missing", calendar);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  // The variable still held the calendar of the first load, so this also shows that a successful
  // load replaces it.
  EXPECT_EQ(calendar->officialSpan()->first, day(20240102));
  EXPECT_EQ(calendar->officialSpan()->last, day(20240103));
  EXPECT_FALSE(calendar->provisionalSpan()) << "a provisional file that does not exist is no error";
  EXPECT_EQ(calendar->source(), bare);
}

TEST_F(TradeCalendarLoadTest, RefusesAFileWithItsLineAndReason) {
  const struct {
    const char* official;
    const char* provisional;  // null: none
    const char* message;      // after the path
  } cases[] = {
      {"2024-01-02\n2024-1-03\n", nullptr, "official.txt:2: not a real date of the form YYYY-MM-DD: '2024-1-03'"},
      {"2024-01-02\n2024-02-30\n", nullptr, "official.txt:2: not a real date"},
      {"2024-01-06\n", nullptr, "official.txt:1: a weekend day is never a trade date: '2024-01-06'"},
      {"2024-01-02\n\n2024-01-02\n", nullptr, "official.txt:3: date already listed on line 1"},
      {"# official: 2024-01-02\n", nullptr, "official.txt:1: not a span of the form"},
      {"# official: 2024-01-01 to 2024-01-31\n# official: 2024-01-01 to 2024-01-31\n", nullptr,
       "official.txt:2: the official span is given twice"},
      {"# official: 2024-01-01 to 2024-01-31\n2024-02-01\n", nullptr,
       "official.txt:2: 2024-02-01 lies outside the official span 2024-01-01 to 2024-01-31"},
      {"# official: 2024-01-01 to 2024-01-31\n", "# provisional: 2024-02-02 to 2024-02-29\n",
       "provisional.txt: the provisional span 2024-02-02 to 2024-02-29 does not begin the day after"},
      {"2024-01-02\n", "2024-01-0x\n", "provisional.txt:1: not a real date"},
  };
  for (const auto& c : cases) {
    const std::string official = writeFile("official.txt", c.official);
    // An empty path stands for no provisional file, so nothing is written for such a row.
    const std::string provisional = c.provisional ? writeFile("provisional.txt", c.provisional) : "";
    boost::shared_ptr<const TradeCalendar> calendar;
    const TTError error = TradeCalendar::load(official, provisional, calendar);
    EXPECT_EQ(error.errorID(), TradeCalendar::kFileMalformed) << c.official;
    EXPECT_FALSE(calendar) << c.official;
    // The written path ends in the short file name, so a message that starts with
    // "official.txt:2:" is found behind the folder and prefix.
    EXPECT_NE(error.errorMsg().find(c.message), std::string::npos) << error.errorMsg();
  }
  boost::shared_ptr<const TradeCalendar> calendar;
  // The official file must exist, unlike the provisional one.
  TTError error = TradeCalendar::load(::testing::TempDir() + "no_such_calendar.txt", "", calendar);
  EXPECT_EQ(error.errorID(), TradeCalendar::kFileUnreadable);
  EXPECT_NE(error.errorMsg().find("no_such_calendar.txt: cannot open the file"), std::string::npos) << error.errorMsg();
  // On some platforms a folder can be opened as a stream and fails only when it is read, so a
  // successful open is not proof enough.
  error = TradeCalendar::load(::testing::TempDir(), "", calendar);
  EXPECT_EQ(error.errorID(), TradeCalendar::kFileUnreadable) << "a folder is no calendar";
}

TEST(TradeCalendarBundledTest, LoadsTheBundledCalendar) {
  boost::shared_ptr<const TradeCalendar> calendar;
  const TTError error =
      TradeCalendar::load(TTSERVICE_DATA_DIR "/calendar.txt", TTSERVICE_DATA_DIR "/calendar_provisional.txt", calendar);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  EXPECT_EQ(calendar->standing(day(20240102)), DayStanding::kOfficial);
  // This is a Friday, so the answer must come from the listed dates and not from the weekday.
  EXPECT_FALSE(calendar->isTradeDate(day(20240209)).value) << "the Spring Festival eve of 2024";
  // The step passes over Friday the 9th, the closed week of 12 to 16 February and two weekends.
  EXPECT_EQ(ymdOf(calendar->nextTradeDate(day(20240208))), 20240219);
}

}  // namespace
}  // namespace ttservice
