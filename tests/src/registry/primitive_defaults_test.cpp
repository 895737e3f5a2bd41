#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "service_registry_fixture.h"
#include "ttservice/constants.h"
#include "ttservice/i_primitive.h"
#include "ttservice/terminal_info.h"
#include "ttstructs/account_info.h"
#include "ttstructs/price_data.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

// What a request family is called with, and what the defaults must leave alone.
struct RequestProbe {
  boost::shared_ptr<CAccountInfo> account = boost::make_shared<CAccountInfo>();
  boost::shared_ptr<IData> request = boost::make_shared<IData>();
  boost::shared_ptr<IData> result = boost::make_shared<IData>();
  boost::shared_ptr<IData> originalResult = result;
  TTError error{42, "left as it was"};
  int callbacks = 0;
  ResponseCallback callback = [this](TTError, boost::shared_ptr<IData>) { ++callbacks; };
};

struct RequestFamily {
  const char* name;
  std::function<void(IPrimitive&, RequestProbe&)> callAllThreeForms;
};

#define TTSERVICE_TEST_FAMILY(name)                                                              \
  RequestFamily{#name, [](IPrimitive& gateway, RequestProbe& probe) {                            \
                  gateway.name(probe.account, probe.request, probe.callback, true, false);       \
                  gateway.name##_sync(probe.account, probe.request, probe.result, &probe.error); \
                  gateway.on_##name(bson::BSONObj(), bson::BSONObj(), true, probe.callback);     \
                }},

// Every family of the one list, so a default added to any of them shows.
const std::vector<RequestFamily> kFamilies = {TTSERVICE_PRIMITIVE_FAMILIES(TTSERVICE_TEST_FAMILY)};

#undef TTSERVICE_TEST_FAMILY

TEST(PrimitiveDefaults, RequestsNeverCallBackAndLeaveOutParametersUntouched) {
  ASSERT_EQ(kFamilies.size(), 32u);
  IPrimitive gateway;
  for (const RequestFamily& family : kFamilies) {
    SCOPED_TRACE(family.name);
    RequestProbe probe;
    family.callAllThreeForms(gateway, probe);
    EXPECT_EQ(probe.callbacks, 0);
    EXPECT_EQ(probe.result, probe.originalResult);
    EXPECT_EQ(probe.error, TTError(42, "left as it was"));
  }
}

TEST(PrimitiveDefaults, QuotesAndSessionQuestionsAnswerNothing) {
  IPrimitive gateway;
  int quotes = 0;
  QuoteCallback countQuotes = [&quotes](boost::shared_ptr<CPriceData>) { ++quotes; };
  auto account = boost::make_shared<CAccountInfo>();

  EXPECT_EQ(gateway.subscribeQuote(1, "SH", "600000", countQuotes), -1);
  gateway.unSubscribeQuote(1, "SH", "600000", -1);
  EXPECT_FALSE(gateway.queryQuote(1, "SH", "600000"));
  EXPECT_EQ(gateway.getSessionTag(account), "");
  EXPECT_EQ(gateway.getRequestId(account), 0);
  EXPECT_EQ(gateway.getOrderAddr(), "");
  EXPECT_TRUE(gateway.isConnected());
  EXPECT_EQ(quotes, 0);
}

TEST(PrimitiveDefaults, CurrentTimeFollowsTheSystemClockToTheSecond) {
  IPrimitive gateway;
  const std::time_t before = std::time(nullptr);
  const std::int64_t now = gateway.getCurrentTime();
  const std::time_t after = std::time(nullptr);
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

TEST(PrimitiveDefaults, CurrentTimeDoubleIsTheUtilityClockUnchanged) {
  IPrimitive gateway;
  utils::setFixedTime(1700000000.25);
  EXPECT_DOUBLE_EQ(gateway.getCurrentTimeDouble(), 1700000000.25);
  utils::setFixedTime(std::nullopt);
}

// A gateway that only knows its order address.
class AddressedGateway : public IPrimitive {
 public:
  std::string getOrderAddr() const override { return "addr-7"; }
};

using TaskLocalInfoTest = ServiceRegistryTest;

TEST_F(TaskLocalInfoTest, UsesTheRegisteredGatewaysOrderAddress) {
  TraderCenter::instance()->setPrimitive(boost::make_shared<AddressedGateway>());
  IPrimitive unregistered;
  for (std::pair<int, int> pair : {std::make_pair(0, 0), std::make_pair(-1, 99)}) {
    EXPECT_EQ(unregistered.getTaskLocalInfo(pair), genLocalInfo("addr-7", "", ""));
  }
}

TEST_F(TaskLocalInfoTest, WithoutARegisteredGatewayTheDefaultAddressLeads) {
  IPrimitive gateway;
  EXPECT_EQ(gateway.getTaskLocalInfo({1, 2}), genLocalInfo(DEFAULT_ORDER_ADDR, "", ""));
}

}  // namespace
}  // namespace ttservice
