#ifndef TTSERVICE_I_PRIMITIVE_H_
#define TTSERVICE_I_PRIMITIVE_H_

#include <cstdint>
#include <string>
#include <utility>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "ttbson/bson_obj.h"
#include "ttservice/export.h"
#include "ttutils/tt_error.h"

namespace ttservice {

class IData;
class CAccountInfo;
class CPriceData;
class CQuoteRequest;

// Completion callback of an asynchronous gateway request: the outcome and
// the result record.
using ResponseCallback = boost::function<void(TTError, boost::shared_ptr<IData>)>;

// Receives the quotes of a subscription.
using QuoteCallback = boost::function<void(boost::shared_ptr<CPriceData>)>;

// The request families of a gateway, in declaration order. Each family X
// gives three operations: X (asynchronous), X_sync and on_X (response
// handler). Kept as one list so the declarations, the defaults and the tests
// cannot drift apart.
#define TTSERVICE_PRIMITIVE_FAMILIES(FAMILY) \
  FAMILY(order)                              \
  FAMILY(cancel)                             \
  FAMILY(login)                              \
  FAMILY(logout)                             \
  FAMILY(queryStockholder)                   \
  FAMILY(queryFund)                          \
  FAMILY(queryAccount)                       \
  FAMILY(queryOrder)                         \
  FAMILY(queryBusiness)                      \
  FAMILY(queryPosition)                      \
  FAMILY(queryCombinePosition)               \
  FAMILY(transfer)                           \
  FAMILY(queryInstrumentCommissionRate)      \
  FAMILY(queryTransferBank)                  \
  FAMILY(queryTransferSerial)                \
  FAMILY(queryBankAmount)                    \
  FAMILY(queryExchange)                      \
  FAMILY(queryInstrument)                    \
  FAMILY(queryInstrumentMarginRate)          \
  FAMILY(querySettlementInfo)                \
  FAMILY(queryInvestor)                      \
  FAMILY(updateUserPassword)                 \
  FAMILY(updateTradingAccountPassword)       \
  FAMILY(quit)                               \
  FAMILY(prepareInstrument)                  \
  FAMILY(queryDelivery)                      \
  FAMILY(queryAccountStatement)              \
  FAMILY(queryOrderInfo)                     \
  FAMILY(queryBankInfo)                      \
  FAMILY(queryLockPosition)                  \
  FAMILY(queryIPOLuckyInfo)                  \
  FAMILY(querySmtTransferPosition)

// The three operations of one request family.
#define TTSERVICE_DECLARE_PRIMITIVE_FAMILY(name)                                                      \
  /* Sends the request; the gateway reports through `callback`. */                                    \
  virtual void name(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> request,        \
                    const ResponseCallback& callback, bool firstOption, bool secondOption);           \
  /* Sends the request and waits; the gateway writes `result` and `error`. */                         \
  virtual void name##_sync(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> request, \
                           boost::shared_ptr<IData>& result, TTError* error);                         \
  /* Turns the gateway's raw answer into a call of `callback`. */                                     \
  virtual void on_##name(bson::BSONObj first, bson::BSONObj second, bool flag, ResponseCallback& callback);

// A trading gateway: orders, cancellations, login and logout, account
// queries, transfers, password changes and quote subscriptions. Every
// operation has a do-nothing default, so a gateway overrides what it
// supports and a plain IPrimitive answers nothing: callbacks are never
// called and out-parameters are left as they were.
//
// There is no virtual destructor: a gateway is owned through a shared
// pointer created from its concrete type.
class TTSERVICE_EXPORT IPrimitive {
 public:
  TTSERVICE_PRIMITIVE_FAMILIES(TTSERVICE_DECLARE_PRIMITIVE_FAMILY)

  // Subscribes to quotes of (selector, firstKey, secondKey); answers the
  // subscription identifier, -1 when nothing was subscribed (the default).
  virtual std::int64_t subscribeQuote(int selector, std::string firstKey, std::string secondKey,
                                      const QuoteCallback& callback);
  // Ends a subscription made by subscribeQuote.
  virtual void unSubscribeQuote(int selector, std::string firstKey, std::string secondKey, std::int64_t subscriptionId);
  // The latest quote, or empty (the default).
  virtual boost::shared_ptr<CPriceData> queryQuote(int selector, std::string firstKey, std::string secondKey);
  // The session tag of the account's connection ("" by default).
  virtual std::string getSessionTag(boost::shared_ptr<CAccountInfo> account);
  // A new request identifier for the account (0 by default).
  virtual std::int64_t getRequestId(boost::shared_ptr<CAccountInfo> account);
  // Now, in whole seconds since 1970-01-01 00:00:00 UTC (the system clock by default).
  virtual std::int64_t getCurrentTime() const;
  // Now, in seconds since the epoch with fractions (utils::getTime() by default).
  virtual double getCurrentTimeDouble() const;
  // The address text orders carry (DEFAULT_ORDER_ADDR by default).
  virtual std::string getOrderAddr() const;
  // The terminal information string of the registered gateway's order
  // address (see genLocalInfo); the default ignores the pair.
  virtual std::string getTaskLocalInfo(std::pair<int, int> taskInfo) const;
  // True while the gateway is connected (true by default).
  virtual bool isConnected() const;

  // Subscribes through subscribeQuote and answers a request that ends the
  // subscription when its last shared pointer is dropped. A refused
  // subscription still yields a request, holding the gateway's answer.
  boost::shared_ptr<CQuoteRequest> subQuote(int selector, std::string firstKey, std::string secondKey,
                                            const QuoteCallback& callback);
};

}  // namespace ttservice

#endif  // TTSERVICE_I_PRIMITIVE_H_
