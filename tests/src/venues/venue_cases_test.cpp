// The bundled venues answer the shared table of cases (tests/data/venue_cases.csv)
// that the tool's and the bindings' tests check too.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bundled_venues.h"

namespace ttservice {
namespace {

struct VenueCase {
  std::string market, code, time, phase, start, end, tradeDate, standing, why;
};

std::vector<VenueCase> readCases() {
  std::ifstream in(TTSERVICE_VENUE_CASES);
  std::vector<VenueCase> cases;
  std::string line;
  bool header = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (!std::exchange(header, true)) continue;
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    while (fields.size() < 9) fields.emplace_back();
    cases.push_back(
        {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7], fields[8]});
  }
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

}  // namespace
}  // namespace ttservice
