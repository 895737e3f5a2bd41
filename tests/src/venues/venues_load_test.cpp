// Venues::load refuses a bad line of either table, naming it, and changes nothing.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ttservice/venues.h"

namespace ttservice {
namespace {

// The sanitizers' shadow memory grows the resident set whatever the code
// does: the bounds on it hold where the code's own memory is what counts.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

const char kVenues[] =
    "# venues\n"
    "venue,title,markets,first_day,calendar,night_rule,source\n"
    "SHFE,Shanghai Futures Exchange,SF SHFE,,mainland,cited,rules\n"
    "SSE,Shanghai Stock Exchange,SH,,mainland,cited,rules\n";
const char kSessionsHeader[] = "venue,group,codes,when,phase,start,end,from,until,source\n";
const char kCopperDay[] = "SHFE,metals,cu,day,continuous auction,09:00,10:15,,,rules\n";

class VenuesLoad : public ::testing::Test {
 protected:
  std::string write(const char* name, const std::string& text) {
    // The test's own names: the cases run as processes side by side.
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path) << text;
    return path;
  }
  TTError load(const std::string& venues, const std::string& sessions) {
    return Venues::load(write("venues.csv", venues), write("sessions.csv", sessions), nullptr, loaded_);
  }
  std::shared_ptr<const Venues> loaded_ = Venues::empty();
};

TEST_F(VenuesLoad, ReadsTheTwoTables) {
  ASSERT_TRUE(load(kVenues, std::string(kSessionsHeader) + kCopperDay).isSuccess());
  EXPECT_EQ(loaded_->groupName(loaded_->listing("SF", "cu2502")), "metals");
  EXPECT_EQ(loaded_->venueOf("SH")->name, "SSE");
}

TEST_F(VenuesLoad, RefusesABadLineNamingItAndKeepsWhatItHad) {
  struct Case {
    const char* why;
    std::string venues;
    std::string sessions;
    const char* message;  // what the error ends with
  };
  const std::string head = kSessionsHeader;
  const Case cases[] = {
      {"no header", "SHFE,x,SF,,mainland,cited,s\n", head, "venues.csv:1: the header must be"},
      {"a field short", kVenues, head + "SHFE,metals,cu,day,continuous auction,09:00,10:15,,rules\n",
       "sessions.csv:2: 9 fields, a row has 10"},
      {"a time", kVenues, head + "SHFE,metals,cu,day,continuous auction,9:00,10:15,,,rules\n",
       "sessions.csv:2: start '9:00' is not a time HH:MM"},
      {"a day phase ending before it starts", kVenues,
       head + "SHFE,metals,cu,day,continuous auction,10:15,09:00,,,rules\n",
       "sessions.csv:2: end 09:00 is not after start 10:15"},
      {"a phase", kVenues, head + "SHFE,metals,cu,day,trading,09:00,10:15,,,rules\n",
       "sessions.csv:2: phase 'trading' is no phase of a schedule"},
      {"a phase with a terminal's escape", kVenues, head + "SHFE,metals,cu,day,\x1b[2J,09:00,10:15,,,rules\n",
       "sessions.csv:2: phase '\\x1B[2J' is no phase of a schedule"},
      {"a venue", kVenues, head + "LME,metals,cu,day,continuous auction,09:00,10:15,,,rules\n",
       "sessions.csv:2: venue LME is not in venues.csv"},
      {"a market twice", std::string(kVenues) + "INE,x,SF,,mainland,cited,s\n", head,
       "venues.csv:5: market code SF belongs to SHFE"},
      {"another venue's market", kVenues, head + "SHFE,stocks,SH:600*,day,continuous auction,09:00,10:15,,,rules\n",
       "sessions.csv:2: code pattern 'SH:600*' names market SH, not one of SHFE"},
      {"overlapping phases", kVenues, head + kCopperDay + "SHFE,metals,cu,day,break,10:00,10:30,,,rules\n",
       "phases continuous auction and break overlap in group metals"},
      {"a group naming other codes", kVenues, head + kCopperDay + "SHFE,metals,al,day,break,10:15,10:30,,,rules\n",
       "sessions.csv:3: group metals names other codes on an earlier line"},
      {"a product twice", kVenues, head + kCopperDay + "SHFE,copper,cu,day,break,10:15,10:30,,,rules\n",
       "sessions.csv:3: code pattern of group copper belongs to group metals"},
      // Found by fuzz_venues: the message named the group being read, not yet there.
      {"a pattern twice in one codes field", kVenues,
       head + "SHFE,metals,cu al cu,day,continuous auction,09:00,10:15,,,rules\n",
       "sessions.csv:2: code pattern 'cu' is named twice in the codes of group metals"},
      {"until before from", kVenues,
       head + "SHFE,metals,cu,day,continuous auction,09:00,10:15,2020-01-02,2020-01-01,rules\n",
       "sessions.csv:2: until 2020-01-01 is not after from 2020-01-02"},
      {"a morning call auction overlapping the day", kVenues,
       head + kCopperDay + "SHFE,metals,cu,no night,opening call auction,08:55,09:05,,,rules\n",
       "sessions.csv:3: phases opening call auction and continuous auction overlap in group metals"},
      {"a night running into the morning", kVenues,
       head + kCopperDay + "SHFE,metals,cu,night,night session,21:00,21:00,,,rules\n",
       "sessions.csv:3: night phase night session runs into the day's continuous auction in group metals"},
      {"a pause without its dates", kVenues, head + "SHFE,every product,*,no night session,,,,2020-02-04,,rules\n",
       "sessions.csv:2: a no night session row needs its from and until"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TTError error = load(c.venues, c.sessions);
    EXPECT_EQ(error.errorID(), Venues::kFileMalformed);
    EXPECT_NE(error.errorMsg().find(c.message), std::string::npos) << error.errorMsg();
    EXPECT_EQ(loaded_, Venues::empty());
  }
}

// More phases in a trade date than a schedule holds would be dropped from its answers.
TEST_F(VenuesLoad, RefusesMorePhasesThanAScheduleHolds) {
  std::string sessions = kSessionsHeader;
  for (int hour = 0; hour < 17; ++hour) {
    char row[96];
    std::snprintf(row, sizeof row, "SHFE,metals,cu,day,continuous auction,%02d:00,%02d:30,,,rules\n", hour, hour);
    sessions += row;
  }
  const TTError error = load(kVenues, sessions);
  EXPECT_NE(error.errorMsg().find("has more than 16 phases"), std::string::npos) << error.errorMsg();
}

long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A calendar file's span line may claim 1400 to 9999: a table of every day
// for each venue took some 70 MB a venue; the days past the table's window
// answer from the calendar alike.
TEST_F(VenuesLoad, ACalendarOfThousandsOfYearsKeepsTheVenuesSmallAndAnswersAlike) {
  const CalendarDay first = CalendarDay::first();
  const CalendarDay last = CalendarDay::last();
  const std::vector<CalendarDay> dates = {*CalendarDay::fromIso("1500-01-05"), *CalendarDay::fromIso("9000-01-06")};
  const auto calendar = TradeCalendar::build(dates, TradeCalendar::Span{first, last});
  std::string venues = "venue,title,markets,first_day,calendar,night_rule,source\n";
  for (int i = 0; i < 10; ++i) venues += "V" + std::to_string(i) + ",x,M" + std::to_string(i) + ",,mainland,cited,s\n";
  const long before = peakResidentKb();
  std::shared_ptr<const Venues> loaded;
  ASSERT_TRUE(Venues::load(write("venues.csv", venues),
                           write("sessions.csv", std::string(kSessionsHeader) +
                                                     "V0,metals,cu,day,continuous auction,09:00,10:15,,,rules\n"),
                           calendar, loaded)
                  .isSuccess());
  if (!kSanitized) {
    EXPECT_LT(peakResidentKb() - before, 100 * 1024) << "kB";
  }
  const Listing copper = loaded->listing("M0", "cu1501");
  for (const char* day : {"1500-01-05", "9000-01-06"}) {
    SCOPED_TRACE(day);
    const PhaseAnswer answer = loaded->phase(copper, beijingMoment(*CalendarDay::fromIso(day), std::int64_t{9} * 3600));
    EXPECT_EQ(answer.phase, TradingPhase::kContinuous);
    EXPECT_EQ(answer.tradeDate, CalendarDay::fromIso(day));
  }
}

// A venues file of many venues, each of its own first day, made a table of
// every day for each: some 1.5 MB a venue over a long calendar.
TEST_F(VenuesLoad, ManyVenuesTakeNoMoreTablesThanTheirBoundAndAnswerAlike) {
  std::vector<CalendarDay> march;
  for (CalendarDay day = *CalendarDay::fromIso("2024-03-01"); day <= *CalendarDay::fromIso("2024-03-29"); ++day)
    if (!day.isWeekend()) march.push_back(day);
  const auto calendar = TradeCalendar::build(march, TradeCalendar::Span{CalendarDay::first(), CalendarDay::last()});
  std::string venues = "venue,title,markets,first_day,calendar,night_rule,source\n";
  std::string sessions = kSessionsHeader;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "V" + std::to_string(i);
    const CalendarDay first = *CalendarDay::fromIso("2000-01-01") + i;
    venues += name + ",x,M" + std::to_string(i) + "," + first.iso() + ",mainland,cited,s\n";
    sessions += name + ",g,cu,day,continuous auction,09:00,10:00,,,s\n";
  }
  const long before = peakResidentKb();
  std::shared_ptr<const Venues> loaded;
  ASSERT_TRUE(Venues::load(write("venues.csv", venues), write("sessions.csv", sessions), calendar, loaded).isSuccess());
  if (!kSanitized) {
    EXPECT_LT(peakResidentKb() - before, 100 * 1024) << "kB";
  }
  const std::int64_t moment = beijingMoment(*CalendarDay::fromIso("2024-03-12"), std::int64_t{9} * 3600 + 1800);
  for (const char* market : {"M0", "M299"}) {
    SCOPED_TRACE(market);
    const PhaseAnswer answer = loaded->phase(market, "cu2405", moment);
    EXPECT_EQ(answer.phase, TradingPhase::kContinuous);
    EXPECT_EQ(answer.end, beijingMoment(*CalendarDay::fromIso("2024-03-12"), std::int64_t{10} * 3600));
    EXPECT_EQ(answer.standing, HoursStanding::kKnown);
  }
}

TEST_F(VenuesLoad, AFileThatCannotBeReadIsUnreadable) {
  std::shared_ptr<const Venues> venues;
  const TTError error = Venues::load(::testing::TempDir() + "no-such-venues.csv", "x", nullptr, venues);
  EXPECT_EQ(error.errorID(), Venues::kFileUnreadable);
  EXPECT_EQ(venues, nullptr);
  EXPECT_EQ(Venues::load(::testing::TempDir(), "x", nullptr, venues).errorID(), Venues::kFileUnreadable);
}

}  // namespace
}  // namespace ttservice
