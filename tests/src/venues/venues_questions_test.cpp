// The venues' trade dates, opens, closes and schedules over the bundled data.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bundled_venues.h"

namespace ttservice {
namespace {

// Dereferences without checking, so iso must be a valid date.
CalendarDay day(const char* iso) { return *CalendarDay::fromIso(iso); }

TEST(VenueTradeDates, EveryMarketCodeOfAVenueAnswersFromTheMainlandCalendarFromItsFirstDay) {
  struct Case {
    const char* market;
    const char* date;
    bool tradeDate;
  };
  // Several refusals fall on ordinary weekdays just before a venue's first day: BJ refuses Friday
  // 2021-11-12 and accepts Monday 2021-11-15. Others are closures, such as 2024-02-09, or
  // weekends, such as Saturday 2024-03-16.
  const Case cases[] = {
      {"SHFE", "2024-03-12", true},   {"SF", "2024-03-12", true},    {"SHFE", "2024-02-09", false},
      {"DCE", "2024-10-08", true},    {"DF", "2024-10-07", false},   {"BJ", "2021-11-12", false},
      {"BJ", "2021-11-15", true},     {"GFEX", "2022-12-21", false}, {"GFEX", "2022-12-22", true},
      {"INE", "2018-03-23", false},   {"INE", "2018-03-26", true},   {"SH", "1990-12-19", true},
      {"CFFEX", "2024-03-16", false}, {"SHGE", "2024-03-12", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.market) + " " + c.date);
    const std::optional<TradeFlagAnswer> answer = bundledVenues().isTradeDate(c.market, day(c.date));
    // Stops the test here when there is no answer, because the next line dereferences it.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->value, c.tradeDate);
  }
  // These check that the optional is empty, not that its value is false: an unknown market gets no
  // answer at all, and market codes are case-sensitive.
  EXPECT_FALSE(bundledVenues().isTradeDate("HKFE", day("2024-03-12")));
  EXPECT_FALSE(bundledVenues().isTradeDate("shfe", day("2024-03-12")));
  // The venue is known, so an answer exists, but its day is empty because nothing precedes the
  // venue's first day.
  EXPECT_EQ(bundledVenues().previousTradeDate("BJ", day("2021-11-15"))->day, std::nullopt);
  // A date long before the first day moves forward to that first day, not to the next mainland
  // trade date.
  EXPECT_EQ(bundledVenues().nextTradeDate("GFEX", day("2020-01-02"))->day, day("2022-12-22"));
  EXPECT_EQ(bundledVenues().knownSpan("INE")->first, day("2018-03-26"));
  // The range includes its last day and is cut at the venue's first day, so 1 to 16 November
  // leaves only the 15th and 16th.
  EXPECT_EQ(bundledVenues().tradeDates("BJ", day("2021-11-01"), day("2021-11-16")),
            (std::vector<CalendarDay>{day("2021-11-15"), day("2021-11-16")}));
}

TEST(VenueHours, NextOpenAndNextCloseSkipBreaksClosedDaysAndCancelledNights) {
  struct Case {
    const char* market;
    const char* code;
    const char* at;
    const char* open;
    const char* close;
  };
  // Each row gives the moment asked and the expected next open and close. A close at the very
  // moment asked is already past: Friday 2024-03-15 15:00 answers with Monday's 11:30. On
  // 2024-02-08 copper has no night session before the holiday, so the next open is the morning
  // auction of 02-19.
  const Case cases[] = {
      // The call auctions open the day; the close is the end of the run of trading phases.
      {"SH", "600000", "2024-03-12 08:00", "2024-03-12 09:15:00", "2024-03-12 11:30:00"},
      {"SH", "600000", "2024-03-12 12:00", "2024-03-12 13:00:00", "2024-03-12 15:00:00"},
      {"SH", "600000", "2024-03-15 15:00", "2024-03-18 09:15:00", "2024-03-18 11:30:00"},
      {"SH", "688981", "2024-03-12 15:01", "2024-03-12 15:05:00", "2024-03-12 15:30:00"},
      {"SHFE", "cu2502", "2024-03-12 16:00", "2024-03-12 20:55:00", "2024-03-13 01:00:00"},
      {"SHFE", "cu2502", "2024-02-08 16:00", "2024-02-19 08:55:00", "2024-02-19 10:15:00"},
      // Matching without orders counts as trading: the run ends at the first break, the next opens after it.
      {"CZCE", "AP501", "2024-03-12 08:59:30", "2024-03-12 10:30:00", "2024-03-12 10:15:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.market) + " " + c.code + " " + c.at);
    const Listing listing = bundledVenues().listing(c.market, c.code);
    EXPECT_EQ(beijingText(bundledVenues().nextOpen(listing, beijingAt(c.at)).moment), c.open);
    EXPECT_EQ(beijingText(bundledVenues().nextClose(listing, beijingAt(c.at)).moment), c.close);
  }
  // No group covers the product xx, so the listing has no hours and the answer is kNoMoment
  // instead of an error.
  const Listing unknown = bundledVenues().listing("SHFE", "xx2502");
  EXPECT_EQ(bundledVenues().nextOpen(unknown, beijingAt("2024-03-12 08:00")).moment, kNoMoment);
}

std::vector<std::string> phasesOf(const TradeDateSchedule& schedule) {
  std::vector<std::string> phases;
  // Cuts the fixed-width text by position: "2024-03-15 20:55:00" gives "03-15 20:55" for a start
  // and "20:55" for an end. An end therefore shows no date, and a night session from 21:00 reads
  // "21:00-01:00" although it ends on the next day.
  for (const PhaseSpan& span : schedule)
    phases.push_back(std::string(tradingPhaseName(span.phase)) + " " + beijingText(span.start).substr(5, 11) + "-" +
                     beijingText(span.end).substr(11, 5));
  return phases;
}

TEST(VenueHours, ATradeDatesScheduleStartsWithTheNightBeforeOrTheMorningCallAuction) {
  const Listing copper = bundledVenues().listing("SHFE", "cu2502");
  // Monday's trade date begins on Friday evening, 03-15, and Friday's night session runs into
  // Saturday before the day session of 03-18. Breaks are spans of their own.
  const std::vector<std::string> monday = {"opening call auction 03-15 20:55-21:00", "night session 03-15 21:00-01:00",
                                           "continuous auction 03-18 09:00-10:15",   "break 03-18 10:15-10:30",
                                           "continuous auction 03-18 10:30-11:30",   "break 03-18 11:30-13:30",
                                           "continuous auction 03-18 13:30-15:00"};
  EXPECT_EQ(phasesOf(bundledVenues().schedule(copper, day("2024-03-18"))), monday);
  // The night before this first trade date after the holiday is cancelled, so the call auction
  // moves to the morning.
  const TradeDateSchedule afterHoliday = bundledVenues().schedule(copper, day("2024-02-19"));
  // Guards the two indexed reads below.
  ASSERT_GE(afterHoliday.count, 2);
  EXPECT_EQ(phasesOf(afterHoliday)[0], "opening call auction 02-19 08:55-08:59");
  EXPECT_EQ(phasesOf(afterHoliday)[1], "opening call auction matching 02-19 08:59-09:00");
  // A closed day still gives a schedule, with no spans and the flag unset.
  const TradeDateSchedule holiday = bundledVenues().schedule(copper, day("2024-02-12"));
  EXPECT_FALSE(holiday.isTradeDate);
  EXPECT_EQ(holiday.count, 0);
  // A date this far ahead still gets an answer, but its standing marks the hours as provisional.
  EXPECT_EQ(bundledVenues().schedule(bundledVenues().listing("SH", "600000"), day("2027-03-10")).standing,
            HoursStanding::kProvisional);
}

TEST(VenueHours, CodesFindTheirGroupByMarketPrefixProductOrContainedText) {
  struct Case {
    const char* market;
    const char* code;
    const char* group;  // empty: no schedule
  };
  // The same code depends on its market: 600000 has a group in SH and none in SZ. A futures
  // product needs more than its letters, so cu2502 matches and a bare cu does not. In SHGE the
  // text inside the code decides, which separates Ag(T+D) from Ag99.99.
  const Case cases[] = {
      {"SH", "600000", "stocks main board"},
      {"SH", "688981", "STAR Market stocks"},
      {"SZ", "600000", ""},
      {"SH", "60", ""},
      {"SHFE", "cu2502", "cu al zn pb ni sn ss ao"},
      {"SFO", "cu2502C70000", "cu al zn pb ni sn ss ao"},
      {"SHFE", "cu", ""},
      {"DCE", "i2505", "a b m y p c cs i j jm l v pp eg eb pg rr"},
      {"CFFEX", "T2412", "TS TF T TL"},
      {"CFFEX", "TL2412", "TS TF T TL"},
      {"SHGE", "Ag(T+D)", "deferred contracts"},
      {"SHGE", "Ag99.99", "spot contracts"},
      {"SHGE", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.market) + " " + c.code);
    // A listing without a group answers with an empty name, so rows expecting no schedule pass
    // through the same comparison.
    EXPECT_EQ(bundledVenues().groupName(bundledVenues().listing(c.market, c.code)), c.group);
  }
}

}  // namespace
}  // namespace ttservice
