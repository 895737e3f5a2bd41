// MemoryDataCenter's trade-date operations over its TradeCalendar.
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "calendar_days.h"

#include "ttdatacenter/memory_data_center.h"

namespace ttservice {
namespace {

using namespace test_days;  // NOLINT(google-build-using-namespace): the tables' days

// December 2026 official with Christmas closed, January 2027 provisional with New Year closed.
boost::shared_ptr<const TradeCalendar> yearEnd() {
  return TradeCalendar::build(days({20261223, 20261224, 20261228, 20261231}), span(20261223, 20261231),
                              days({20270104, 20270105}), span(20270101, 20270105));
}

TEST(MemoryDataCenterCalendarTest, AnswersTheExchangesFromTheCalendar) {
  MemoryDataCenter center;
  center.setTradeCalendar(yearEnd());
  const struct {
    const char* date;
    bool tradeDate;
    const char* previous;
    const char* next;
  } cases[] = {
      {"20261224", true, "20261223", "20261228"},
      {"20261225", false, "20261224", "20261228"},
      {"20261229", false, "20261228", "20261231"},  // an unlisted weekday of the span is closed
      {"20261231", true, "20261228", "20270104"},   // into the provisional year
      {"20270101", false, "20261231", "20270104"},
      {"20270105", true, "20270104", "20270106"},  // after the spans: Monday to Friday
      {"20270108", true, "20270107", "20270111"},
      {"20261222", false, "", "20261223"},          // before the first date nothing is a trade date
      {"20261226", false, "20261224", "20261228"},  // a Saturday
      {"2026-12-24", false, "", ""},                // not the YYYYMMDD form
      {"20261232", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(center.isTradeDate("SH", c.date), c.tradeDate) << c.date;
    EXPECT_EQ(center.isTradeDate("SZ", c.date), c.tradeDate) << c.date;
    EXPECT_EQ(center.getPrevTradeDate(c.date), c.previous) << c.date;
    EXPECT_EQ(center.getNextTradeDate(c.date), c.next) << c.date;
  }
  const std::vector<std::string> known = {"20261223", "20261224", "20261228", "20261231", "20270104", "20270105"};
  EXPECT_EQ(center.getTradeDates("SH"), known);
  EXPECT_EQ(center.getTradeDates("SZ"), known);
  for (const char* other : {"sh", "SHFE", "HK", ""}) {
    EXPECT_FALSE(center.isTradeDate(other, "20261224")) << other;
    EXPECT_TRUE(center.getTradeDates(other).empty()) << other;
  }
}

TEST(MemoryDataCenterCalendarTest, WithoutACalendarNothingIsATradeDate) {
  MemoryDataCenter center;
  EXPECT_EQ(center.tradeCalendar(), nullptr);
  EXPECT_FALSE(center.isTradeDate("SH", "20261224"));
  EXPECT_EQ(center.getNextTradeDate("20261224"), "");
  EXPECT_TRUE(center.getTradeDates("SH").empty());
  center.setTradeCalendar(yearEnd());
  center.setTradeCalendar(nullptr);
  EXPECT_EQ(center.getPrevTradeDate("20261224"), "");
}

}  // namespace
}  // namespace ttservice
