/*
 * Gives rule tests an empty registry, reached through the process-wide singleton, and a log of
 * what is asked of it. SetUp clears the registry and then installs an observer that appends each
 * question to asked in call order. A test calls a rule and reads asked or askedTypes afterwards;
 * nothing empties asked between calls, so a test that asks several times clears it itself.
 */
#ifndef TTSERVICE_TESTS_SRC_RULES_STOCK_TYPE_REGISTRY_FIXTURE_H_
#define TTSERVICE_TESTS_SRC_RULES_STOCK_TYPE_REGISTRY_FIXTURE_H_

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"
#include "ttutils/stock_type_query_observer.h"

namespace ttservice {
namespace testing_rules {

// One question put to the registry.
struct RegistryQuestion {
  bool isOption;
  int registryType;
  std::string market;
  std::string code;
  bool operator==(const RegistryQuestion& o) const {
    return isOption == o.isOption && registryType == o.registryType && market == o.market && code == o.code;
  }
};

inline std::ostream& operator<<(std::ostream& out, const RegistryQuestion& q) {
  return out << (q.isOption ? "option " : "stock ") << q.registryType << " " << q.market << " " << q.code;
}

// An empty process-wide registry that records every question it is asked.
class StockTypeRegistryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    registry().clear();
    setStockTypeQueryObserver(
        registry(), [this](bool isOption, int type, const std::string& market, const std::string& code, bool) {
          asked.push_back({isOption, type, market, code});
        });
  }
  void TearDown() override {
    // The observer holds this, and the registry outlives the fixture, so it must be detached
    // before the fixture is destroyed.
    setStockTypeQueryObserver(registry(), nullptr);
    registry().clear();
  }

  static StockTypeCenter& registry() { return *CSingletonT<StockTypeCenter>::instance(); }

  // The registry types asked so far, in order.
  std::vector<int> askedTypes() const {
    std::vector<int> types;
    for (const RegistryQuestion& q : asked) types.push_back(q.registryType);
    return types;
  }

  std::vector<RegistryQuestion> asked;
};

}  // namespace testing_rules
}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SRC_RULES_STOCK_TYPE_REGISTRY_FIXTURE_H_
