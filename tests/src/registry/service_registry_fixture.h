#ifndef TTSERVICE_TESTS_SRC_REGISTRY_SERVICE_REGISTRY_FIXTURE_H_
#define TTSERVICE_TESTS_SRC_REGISTRY_SERVICE_REGISTRY_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/i_primitive.h"
#include "ttservice/trader_center.h"

namespace ttservice {

// Every test starts and ends with an empty shared registry, so tests that
// run in one process do not see each other's services.
class ServiceRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { clear(*TraderCenter::instance()); }
  void TearDown() override { clear(*TraderCenter::instance()); }

  static void clear(TraderCenter& registry) {
    registry.setDataCenter({});
    registry.setCreatorCenter({});
    registry.setTaskCenter({});
    registry.setPrimitive({});
    registry.setCalculator({});
    registry.setAccountStatCalc({});
  }
};

// A service that writes its name into a log when it is destroyed.
template <typename Service>
class Logged : public Service {
 public:
  Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~Logged() { log_.push_back(name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SRC_REGISTRY_SERVICE_REGISTRY_FIXTURE_H_
