#ifndef TTSERVICE_TESTS_SRC_RULES_UNITS_FIXTURE_H_
#define TTSERVICE_TESTS_SRC_RULES_UNITS_FIXTURE_H_

#include <string>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "ttdatacenter/memory_data_center.h"
#include "ttservice/trader_center.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"
#include "ttutils/stock_type_query_observer.h"

// A small world of instruments for the unit rules: registry rules and
// instrument details made per test, both forgotten again afterwards.
// Codes are named after the rule they are meant to reach.
class UnitsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    registry().clear();
    dataCenter_ = boost::make_shared<ttservice::MemoryDataCenter>();
    ttservice::TraderCenter::instance()->setDataCenter(dataCenter_);
    addWorld();
  }

  void TearDown() override {
    registry().clear();
    setStockTypeQueryObserver(registry(), {});
    ttservice::TraderCenter::instance()->setDataCenter(boost::shared_ptr<ttservice::IDataCenter>());
  }

  static ttservice::StockTypeCenter& registry() {
    return *ttservice::CSingletonT<ttservice::StockTypeCenter>::instance();
  }

  void rule(int registryType, const std::string& market, const std::string& code) {
    registry().add(registryType, market, code);
  }

  void detail(const std::string& market, const std::string& code, int tradeUnit, int stateCode = 0) {
    ttservice::InstrumentDetail record;
    record.market = market;
    record.code = code;
    record.tradeUnit = tradeUnit;
    record.stateCode = stateCode;
    dataCenter_->addInstrumentDetail(record);
  }

  void unregisterDataCenter() {
    ttservice::TraderCenter::instance()->setDataCenter(boost::shared_ptr<ttservice::IDataCenter>());
  }

 private:
  // One instrument per row of the rule lists, plus a few that two rows hold
  // at once to show that the earlier row wins.
  // clang-format off
  void addWorld() {
    rule(124, "SH", "T124");
    rule(126, "SH", "T126");            // asked under "SH" whatever the caller's market
    rule(100017, "SZ", "T100017");      // asked under "SZ" whatever the caller's market
    rule(100016, "SZ", "T100016");
    rule(100016, "SH", "T100016");
    rule(142, "SH", "T142");
    rule(290, "SH", "T290");
    rule(10040, "SH", "T10040");
    rule(167, "SZ", "T167");
    rule(157, "SH", "T157");
    rule(159, "XX", "T159");            // a board-lot security outside the home markets
    rule(100004, "SH", "T100004");
    rule(100013, "SZ", "T100013");
    rule(100024, "SH", "T100024");
    rule(100018, "SZ", "T100018");
    // Public stock types, made from their registry types and detail states.
    rule(159, "SH", "S1062");  detail("SH", "S1062", 1, -1);
    rule(159, "SZ", "S1062");  detail("SZ", "S1062", 1, -1);
    detail("SZ", "S1117", 1, -2);
    rule(277, "SH", "S1172");
    // Earlier rows win.
    rule(124, "SH", "BOTH");  rule(126, "SH", "BOTH");  rule(100016, "SH", "BOTH");
    rule(100013, "SH", "FUNDBOND");  rule(100016, "SH", "FUNDBOND");
    rule(100013, "SHO", "FUNDOPT");
    // Units taken from the detail.
    detail("HGT", "00700", 500);
    detail("SGT", "00005", 200);
    detail("SHO", "10000001", 10000);
    detail("SH", "600000", 300);     // a detail unit the home markets do not read
  }
  // clang-format on

  boost::shared_ptr<ttservice::MemoryDataCenter> dataCenter_;
};

#endif  // TTSERVICE_TESTS_SRC_RULES_UNITS_FIXTURE_H_
