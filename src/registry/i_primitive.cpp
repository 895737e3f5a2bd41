/*
 * Supplies the default behaviour of IPrimitive. Requests and quote calls are inert and hand back
 * fixed or empty values, the time calls read a clock, and getTaskLocalInfo goes through
 * TraderCenter to whichever gateway is registered there.
 */
#include "ttservice/i_primitive.h"

#include <chrono>

#include "ttservice/constants.h"
#include "ttservice/terminal_info.h"
#include "ttservice/trader_center.h"
#include "ttutils/clock.h"

namespace ttservice {

// The contract passes services, records and texts by value.
// NOLINTBEGIN(performance-unnecessary-value-param)

// Every request default does nothing: no callback, no out-parameter written.
#define TTSERVICE_DEFINE_PRIMITIVE_FAMILY(name)                                                                      \
  void IPrimitive::name(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>, const ResponseCallback&, bool,    \
                        bool) {}                                                                                     \
  void IPrimitive::name##_sync(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>, boost::shared_ptr<IData>&, \
                               TTError*) {}                                                                          \
  void IPrimitive::on_##name(bson::BSONObj, bson::BSONObj, bool, ResponseCallback&) {}

// For a family named X this defines X, X_sync and on_X, all with empty bodies.
TTSERVICE_PRIMITIVE_FAMILIES(TTSERVICE_DEFINE_PRIMITIVE_FAMILY)

#undef TTSERVICE_DEFINE_PRIMITIVE_FAMILY

std::int64_t IPrimitive::subscribeQuote(int, std::string, std::string, const QuoteCallback&) { return -1; }

// The destructor of a CQuoteRequest calls this on the registered gateway with whatever id
// subscribeQuote gave, the default -1 included.
void IPrimitive::unSubscribeQuote(int, std::string, std::string, std::int64_t) {}

// The result is a null pointer, so a caller must test it before use.
boost::shared_ptr<CPriceData> IPrimitive::queryQuote(int, std::string, std::string) { return {}; }

std::string IPrimitive::getSessionTag(boost::shared_ptr<CAccountInfo>) { return std::string(); }

std::int64_t IPrimitive::getRequestId(boost::shared_ptr<CAccountInfo>) { return 0; }

// NOLINTEND(performance-unnecessary-value-param)

std::int64_t IPrimitive::getCurrentTime() const {
  using namespace std::chrono;
  // The cast truncates: 12.9 seconds after the epoch gives 12.
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

double IPrimitive::getCurrentTimeDouble() const { return utils::getTime(); }

std::string IPrimitive::getOrderAddr() const { return DEFAULT_ORDER_ADDR; }

// Asks the registered gateway, not this object, for the order address; with
// no gateway registered the default address stands in.
std::string IPrimitive::getTaskLocalInfo(std::pair<int, int>) const {
  // The local shared_ptr keeps the gateway alive through the call below, even if another thread
  // replaces it meanwhile.
  boost::shared_ptr<IPrimitive> registered = TraderCenter::instance()->getPrimitive();
  std::string head = registered ? registered->getOrderAddr() : DEFAULT_ORDER_ADDR;
  // The pair argument plays no part in the result; only the head can vary.
  return genLocalInfo(head, std::string(), std::string());
}

bool IPrimitive::isConnected() const { return true; }

}  // namespace ttservice
