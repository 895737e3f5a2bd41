#ifndef TTSERVICE_TESTS_SRC_RULES_STOCK_TYPE_FIXTURE_H_
#define TTSERVICE_TESTS_SRC_RULES_STOCK_TYPE_FIXTURE_H_

#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "local_noon.h"
#include "stock_type_registry_fixture.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttservice/trader_center.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace testing_rules {

// A data centre that records the detail lookups it serves, lent or through
// the contract's getInstrumentDetail, and counts the latter apart.
class CountingDataCenter : public MemoryDataCenter {
 public:
  boost::shared_ptr<InstrumentDetail> getInstrumentDetail(std::string market, std::string code) override {
    lookups.emplace_back(market, code);
    ++contractLookups;
    return MemoryDataCenter::getInstrumentDetail(market, code);
  }
  void lendDetail(const std::string& market, const std::string& code, Reader read, void* context) override {
    lookups.emplace_back(market, code);
    MemoryDataCenter::lendDetail(market, code, read, context);
  }
  std::vector<std::pair<std::string, std::string>> lookups;
  int contractLookups = 0;
};

// The recording registry, a counting data centre and a fixed "today",
// registered in the process-wide service registry for each test.
class StockTypeFixture : public StockTypeRegistryFixture {
 protected:
  void SetUp() override {
    StockTypeRegistryFixture::SetUp();
    dataCenter = boost::make_shared<CountingDataCenter>();
    dataCenter->setCurrentTradeDate("20240614");
    clock = boost::make_shared<FixedClockPrimitive>();
    TraderCenter::instance()->setDataCenter(dataCenter);
    TraderCenter::instance()->setPrimitive(clock);
    setToday(20240615);
  }
  void TearDown() override {
    TraderCenter::instance()->setDataCenter(nullptr);
    TraderCenter::instance()->setPrimitive(nullptr);
    utils::setFixedTime(std::nullopt);
    StockTypeRegistryFixture::TearDown();
  }

  // Fixes today for the gateway and the utility clock alike.
  void setToday(int date) {
    clock->setFixedTime(localNoon(date));
    utils::setFixedTime(static_cast<double>(localNoon(date)));
  }

  // A detail stored in the data centre; the test may go on changing it.
  boost::shared_ptr<InstrumentDetail> addDetail(const std::string& market, const std::string& code) {
    auto detail = boost::make_shared<InstrumentDetail>();
    detail->market = market;
    detail->code = code;
    dataCenter->setInstrumentDetail(market, code, detail);
    return detail;
  }

  boost::shared_ptr<CountingDataCenter> dataCenter;
  boost::shared_ptr<FixedClockPrimitive> clock;
};

}  // namespace testing_rules
}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SRC_RULES_STOCK_TYPE_FIXTURE_H_
