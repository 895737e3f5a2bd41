/*
 * Shared ground for the calculator tests: builders for trade date maps and a fixture around two
 * process-wide singletons, the calculator and the stock type registry. Each test starts with a new
 * calculator and a refilled registry, and both are reset afterwards, so no calendar or code leaks
 * into the next test.
 */
#ifndef TTSERVICE_TESTS_SRC_CALENDAR_CALENDAR_FIXTURE_H_
#define TTSERVICE_TESTS_SRC_CALENDAR_CALENDAR_FIXTURE_H_

#include <initializer_list>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ttservice/calc_overdue.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {

// Shanghai repo codes put into the registry types of the repo terms.
constexpr const char* kRepo1Day = "204001";
constexpr const char* kRepo2Day = "204002";
constexpr const char* kRepo7Day = "204007";

// Shanghai trade dates as the calculator takes them.
inline SCalcOverdue::TradeDateInfoMap shanghaiDates(std::initializer_list<const char*> dates) {
  SCalcOverdue::TradeDateInfoMap map;
  for (const char* date : dates) {
    // Entries are keyed by market and date, so a date listed twice ends up as one entry.
    map[tradeCalendarKey("SH", date)] = boost::make_shared<CMarketTradeDateInfo>("SH", date);
  }
  return map;
}

// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
// After a failed load the test is marked as failed but still goes on with whatever the map holds.
inline SCalcOverdue::TradeDateInfoMap sampleCalendar() {
  SCalcOverdue::TradeDateInfoMap map;
  const TTError error = loadTradeCalendar(TTSERVICE_SAMPLE_CALENDAR, "SH", map);
  EXPECT_TRUE(error.isSuccess()) << error.errorMsg();
  return map;
}

// A fresh calculator and a registry that knows the Shanghai repo codes
// 204001..204028 by their registry types.
class CalcOverdueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CSingletonT<SCalcOverdue>::release();
    StockTypeCenter* registry = CSingletonT<StockTypeCenter>::instance();
    registry->clear();
    const struct {
      int type;
      const char* code;
    } repos[] = {{100040, "204001"}, {100041, "204002"}, {100042, "204003"}, {100043, "204004"},
                 {100044, "204007"}, {100045, "204014"}, {100046, "204028"}};
    for (const auto& repo : repos) registry->add(repo.type, "SH", repo.code);
  }

  void TearDown() override {
    CSingletonT<SCalcOverdue>::release();
    CSingletonT<StockTypeCenter>::instance()->clear();
  }

  // Asks for the instance on each call, so a test may release the calculator halfway and get a new
  // one. A reference kept from before the release must not be used after it.
  static SCalcOverdue& calc() { return *CSingletonT<SCalcOverdue>::instance(); }

  static int daysOf(const std::string& code, const std::string& tradeDate, const std::string& market = "SH") {
    return calc().getCapOccupationDaysBycode(market, code, tradeDate);
  }
};

}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SRC_CALENDAR_CALENDAR_FIXTURE_H_
