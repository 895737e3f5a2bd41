#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include <boost/make_shared.hpp>

#include "service_registry_fixture.h"
#include "ttservice/quote_request.h"
#include "ttstructs/price_data.h"

namespace ttservice {
namespace {

using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;

class MockGateway : public IPrimitive {
 public:
  MOCK_METHOD(std::int64_t, subscribeQuote, (int, std::string, std::string, const QuoteCallback&), (override));
  MOCK_METHOD(void, unSubscribeQuote, (int, std::string, std::string, std::int64_t), (override));
};

class QuoteRequestTest : public ServiceRegistryTest {
 protected:
  void SetUp() override {
    ServiceRegistryTest::SetUp();
    gateway = boost::make_shared<StrictMock<MockGateway>>();
    TraderCenter::instance()->setPrimitive(gateway);
  }

  boost::shared_ptr<StrictMock<MockGateway>> gateway;
  QuoteCallback ignoreQuotes = [](boost::shared_ptr<CPriceData>) {};
};

TEST_F(QuoteRequestTest, HoldsTheSubscriptionAndEndsItOnceWithTheStoredValues) {
  EXPECT_CALL(*gateway, subscribeQuote(1, "a", "b", _)).WillOnce(Return(7));
  boost::shared_ptr<CQuoteRequest> request = gateway->subQuote(1, "a", "b", ignoreQuotes);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->getSubscriptionId(), 7);
  EXPECT_EQ(request->getSelector(), 1);
  EXPECT_EQ(request->getFirstKey(), "a");
  EXPECT_EQ(request->getSecondKey(), "b");
  ::testing::Mock::VerifyAndClearExpectations(gateway.get());

  EXPECT_CALL(*gateway, unSubscribeQuote(1, "a", "b", 7)).Times(1);
  request.reset();
}

TEST_F(QuoteRequestTest, RefusedSubscriptionStillYieldsARequestThatUnsubscribesMinusOne) {
  // A plain gateway subscribes nothing; the release goes to the registered one.
  IPrimitive plain;
  boost::shared_ptr<CQuoteRequest> request = plain.subQuote(3, "SZ", "000001", ignoreQuotes);
  EXPECT_EQ(request->getSubscriptionId(), -1);

  EXPECT_CALL(*gateway, unSubscribeQuote(3, "SZ", "000001", -1)).Times(1);
  request.reset();
}

TEST_F(QuoteRequestTest, ASecondPointerDelaysTheUnsubscription) {
  EXPECT_CALL(*gateway, subscribeQuote(_, _, _, _)).WillOnce(Return(5));
  boost::shared_ptr<CQuoteRequest> request = gateway->subQuote(2, "x", "y", ignoreQuotes);
  boost::shared_ptr<CQuoteRequest> second = request;

  request.reset();  // StrictMock: an unsubscription here would fail the test
  ::testing::Mock::VerifyAndClearExpectations(gateway.get());
  EXPECT_CALL(*gateway, unSubscribeQuote(2, "x", "y", 5)).Times(1);
  second.reset();
}

TEST_F(QuoteRequestTest, ACopyUnsubscribesOnItsOwn) {
  EXPECT_CALL(*gateway, unSubscribeQuote(4, "k1", "k2", 9)).Times(2);
  CQuoteRequest original(9, 4, "k1", "k2");
  CQuoteRequest copy(original);
}

TEST_F(QuoteRequestTest, AssignmentDoesNotEndTheTargetsFormerSubscription) {
  EXPECT_CALL(*gateway, unSubscribeQuote(1, "new", "n", 2)).Times(2);
  CQuoteRequest source(2, 1, "new", "n");
  CQuoteRequest target(8, 6, "old", "o");
  target = source;
  EXPECT_EQ(target.getSubscriptionId(), 2);
}

TEST_F(QuoteRequestTest, ReleaseWithoutARegisteredGatewaySendsNothing) {
  TraderCenter::instance()->setPrimitive({});
  CQuoteRequest request(7, 1, "a", "b");  // the StrictMock fails on any call
}

TEST_F(QuoteRequestTest, AGatewayThatThrowsOnUnsubscribeDoesNotEndTheProcess) {
  EXPECT_CALL(*gateway, unSubscribeQuote(_, _, _, _)).WillOnce([](auto&&...) { throw std::runtime_error("down"); });
  auto request = boost::make_shared<CQuoteRequest>(1, 1, "a", "b");
  request.reset();
}

}  // namespace
}  // namespace ttservice
