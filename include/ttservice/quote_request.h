#ifndef TTSERVICE_QUOTE_REQUEST_H_
#define TTSERVICE_QUOTE_REQUEST_H_

#include <cstdint>
#include <string>

#include "ttservice/export.h"

namespace ttservice {

// A quote subscription held as an object: IPrimitive::subQuote creates it,
// and destroying it sends the unsubscription to the gateway registered in
// TraderCenter at that moment. It holds neither the gateway nor the quote
// callback, only what the unsubscription needs.
//
// When no gateway is registered, or the registry has already been released
// at process exit, destruction sends nothing.
class TTSERVICE_EXPORT CQuoteRequest {
 public:
  // Remembers a subscription made with subscribeQuote.
  CQuoteRequest(std::int64_t subscriptionId, int selector, std::string firstKey, std::string secondKey);
  // A copy is a second request for the same subscription: it sends its own
  // unsubscription, with the same values, when destroyed.
  CQuoteRequest(const CQuoteRequest& other);
  // Takes the other request's values; the target's former subscription is
  // not ended.
  CQuoteRequest& operator=(const CQuoteRequest& other);
  // Sends unSubscribeQuote(selector, firstKey, secondKey, subscriptionId) to
  // the registered gateway, whatever the identifier (-1 included).
  ~CQuoteRequest();

  // The identifier the gateway answered (-1 when it subscribed nothing).
  std::int64_t getSubscriptionId() const { return subscriptionId; }
  // The selector and keys the subscription was made with.
  int getSelector() const { return selector; }
  const std::string& getFirstKey() const { return firstKey; }
  const std::string& getSecondKey() const { return secondKey; }

 private:
  std::int64_t subscriptionId;
  int selector;
  std::string firstKey;
  std::string secondKey;
};

}  // namespace ttservice

#endif  // TTSERVICE_QUOTE_REQUEST_H_
