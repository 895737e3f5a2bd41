// The bundled venues against the facts they come from: the shared table of
// cases (tests/data/venue_cases.csv), which the tool's and the bindings'
// tests check too, and the night session of every product the facts name.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../support/venue_cases.h"
#include "bundled_venues.h"

namespace ttservice {
namespace {

struct VenueCase {
  std::string market, code, time, phase, start, end, tradeDate, standing, why;
};

std::vector<VenueCase> readCases() {
  std::vector<VenueCase> cases;
  for (const std::vector<std::string>& f : testing_venues::venueCaseRows(TTSERVICE_VENUE_CASES))
    cases.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
  return cases;
}

TEST(VenueCases, EachMomentAnswersItsPhaseBoundsTradeDateAndStanding) {
  const std::vector<VenueCase> cases = readCases();
  ASSERT_FALSE(cases.empty());
  for (const VenueCase& c : cases) {
    SCOPED_TRACE(c.market + " " + c.code + " " + c.time + ": " + c.why);
    const PhaseAnswer answer = bundledVenues().phase(c.market, c.code, beijingAt(c.time));
    EXPECT_EQ(tradingPhaseName(answer.phase), c.phase);
    EXPECT_EQ(beijingText(answer.start), c.start);
    EXPECT_EQ(beijingText(answer.end), c.end);
    EXPECT_EQ(answer.tradeDate ? answer.tradeDate->iso() : "", c.tradeDate);
    EXPECT_EQ(hoursStandingName(answer.standing), c.standing);
    const TradeDateOfAnswer date =
        bundledVenues().tradeDateOf(bundledVenues().listing(c.market, c.code), beijingAt(c.time));
    EXPECT_EQ(date.tradeDate ? date.tradeDate->iso() : "", c.tradeDate);
  }
}

// The facts' table of futures products and their night sessions, a second
// copy: each product's night on an ordinary Tuesday (none: no night session).
TEST(BundledVenues, EveryFuturesProductHasTheNightSessionOfTheFacts) {
  struct Case {
    const char* market;
    const char* products;
    const char* nightEnd;  // Beijing time on 2024-03-12, or "" for none
  };
  const Case cases[] = {
      {"SHFE", "au ag", "02:30"},
      {"SHFE", "cu al zn pb ni sn ss ao", "01:00"},
      {"SHFE", "rb hc bu ru fu sp br", "23:00"},
      {"SHFE", "wr", ""},
      {"INE", "sc", "02:30"},
      {"INE", "bc", "01:00"},
      {"INE", "lu nr", "23:00"},
      {"INE", "ec", ""},
      {"DCE", "a b m y p c cs i j jm l v pp eg eb pg rr", "23:00"},
      {"DCE", "jd lh fb bb", ""},
      {"CZCE", "SR CF CY TA MA FG RM OI SA PF PX SH", "23:00"},
      {"CZCE", "AP CJ UR SF SM PK WH PM RI LR RS JR", ""},
      {"GFEX", "si lc ps", ""},
      {"CFFEX", "IF IH IC IM TS TF T TL IO MO HO", ""},
  };
  const CalendarDay wednesday = *CalendarDay::fromIso("2024-03-13");
  for (const Case& c : cases) {
    std::stringstream products(c.products);
    for (std::string product; products >> product;) {
      SCOPED_TRACE(std::string(c.market) + " " + product);
      const TradeDateSchedule schedule =
          bundledVenues().schedule(bundledVenues().listing(c.market, product + "2501"), wednesday);
      ASSERT_GT(schedule.count, 0);
      const PhaseSpan& first = schedule.phases[0];
      const bool night = first.start < beijingMoment(wednesday, 0);
      EXPECT_EQ(night ? beijingText(schedule.phases[1].end).substr(11, 5) : "", c.nightEnd);
      if (night) {
        EXPECT_EQ(schedule.phases[1].phase, TradingPhase::kNightSession);
      }
    }
  }
}

}  // namespace
}  // namespace ttservice
