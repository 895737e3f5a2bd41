#include <gtest/gtest.h>

#include <vector>

#include <boost/make_shared.hpp>

#include "ttservices/null_data_center.h"
#include "ttstructs/account_info.h"

namespace ttservice {
namespace {

using Calls = std::vector<int>;

// Connects a slot under each group number that records the group, emits
// once, and answers the order the slots ran in.
template <typename Signal, typename... Args>
Calls callOrder(Signal& signal, std::initializer_list<int> groups, Args... args) {
  Calls calls;
  for (int group : groups) {
    signal.connect(group, [&calls, group](auto&&...) { calls.push_back(group); });
  }
  signal(args...);
  return calls;
}

TEST(DataCenterSignals, StartWithoutSlotsAndEmitToNobody) {
  NullDataCenter dataCenter;
  EXPECT_TRUE(dataCenter.accountDataSignal.empty());
  EXPECT_TRUE(dataCenter.accountDataListSignal.empty());
  EXPECT_TRUE(dataCenter.keyedDataListSignal.empty());
  dataCenter.accountDataSignal({}, {}, TTError());
  dataCenter.accountDataListSignal({}, {});
  dataCenter.keyedDataListSignal(3, {});
}

TEST(DataCenterSignals, GroupsAreCalledInAscendingOrder) {
  NullDataCenter dataCenter;
  auto account = boost::make_shared<CAccountInfo>();
  const std::vector<boost::shared_ptr<IData>> records = {boost::make_shared<IData>()};
  const Calls ascending = {-2, 1, 5};

  EXPECT_EQ(callOrder(dataCenter.accountDataSignal, {5, 1, -2}, account, records[0], TTError(3, "x")), ascending);
  EXPECT_EQ(callOrder(dataCenter.accountDataListSignal, {5, 1, -2}, account, records), ascending);
  EXPECT_EQ(callOrder(dataCenter.keyedDataListSignal, {5, 1, -2}, 9, records), ascending);
}

TEST(DataCenterSignals, SlotsReceiveTheEmittedValues) {
  NullDataCenter dataCenter;
  auto account = boost::make_shared<CAccountInfo>();
  auto record = boost::make_shared<IData>();
  int seenKey = 0;
  std::size_t seenCount = 0;
  TTError seenError;
  dataCenter.accountDataSignal.connect([&](boost::shared_ptr<CAccountInfo> a, boost::shared_ptr<IData> d, TTError e) {
    EXPECT_EQ(a, account);
    EXPECT_EQ(d, record);
    seenError = e;
  });
  dataCenter.keyedDataListSignal.connect([&](int key, std::vector<boost::shared_ptr<IData>> list) {
    seenKey = key;
    seenCount = list.size();
  });

  dataCenter.accountDataSignal(account, record, TTError(7, "refused"));
  dataCenter.keyedDataListSignal(11, {record, record});
  EXPECT_EQ(seenError, TTError(7, "refused"));
  EXPECT_EQ(seenKey, 11);
  EXPECT_EQ(seenCount, 2u);
}

TEST(DataCenterSignals, ExtendedSlotCanDisconnectItself) {
  NullDataCenter dataCenter;
  int calls = 0;
  dataCenter.keyedDataListSignal.connect_extended(
      [&calls](const boost::signals2::connection& self, int, std::vector<boost::shared_ptr<IData>>) {
        ++calls;
        self.disconnect();
      });
  dataCenter.keyedDataListSignal(1, {});
  dataCenter.keyedDataListSignal(2, {});
  EXPECT_EQ(calls, 1);
}

TEST(DataCenterSignals, ConnectionsAreDroppedWithTheDataCenter) {
  std::vector<boost::signals2::connection> connections;
  {
    NullDataCenter dataCenter;
    connections.push_back(dataCenter.accountDataSignal.connect([](auto&&...) {}));
    connections.push_back(dataCenter.accountDataListSignal.connect([](auto&&...) {}));
    connections.push_back(dataCenter.keyedDataListSignal.connect([](auto&&...) {}));
    for (const auto& connection : connections) EXPECT_TRUE(connection.connected());
  }
  for (const auto& connection : connections) EXPECT_FALSE(connection.connected());
}

}  // namespace
}  // namespace ttservice
