#include "ttservice/quote_request.h"

#include <utility>

#include <boost/make_shared.hpp>

#include "registry/registry_slot.h"
#include "ttservice/i_primitive.h"

namespace ttservice {

boost::shared_ptr<CQuoteRequest> IPrimitive::subQuote(int selector, std::string firstKey, std::string secondKey,
                                                      const QuoteCallback& callback) {
  std::int64_t id = subscribeQuote(selector, firstKey, secondKey, callback);
  // One allocation for the request and its count: if it fails, no request
  // exists whose destruction would cancel the subscription just made.
  return boost::make_shared<CQuoteRequest>(id, selector, std::move(firstKey), std::move(secondKey));
}

CQuoteRequest::CQuoteRequest(std::int64_t subscriptionId, int selector, std::string firstKey, std::string secondKey)
    : subscriptionId(subscriptionId),
      selector(selector),
      firstKey(std::move(firstKey)),
      secondKey(std::move(secondKey)) {}

CQuoteRequest::CQuoteRequest(const CQuoteRequest& other) = default;
CQuoteRequest& CQuoteRequest::operator=(const CQuoteRequest& other) = default;

// The registry is looked up without creating it: a request released late in
// process exit, after the registry went, finds nobody and sends nothing. A
// gateway that throws from unSubscribeQuote must not take the process down
// from inside a destructor, so its exception stops here.
CQuoteRequest::~CQuoteRequest() {
  boost::shared_ptr<IPrimitive> gateway = registeredPrimitiveIfAny();
  if (!gateway) return;
  try {
    gateway->unSubscribeQuote(selector, firstKey, secondKey, subscriptionId);
  } catch (...) {
  }
}

}  // namespace ttservice
