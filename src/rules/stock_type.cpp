#include "ttservice/stock_type.h"

#include <cstdint>

#include "registry/registered_services.h"
#include "rules/stock_type_table.h"
#include "ttservice/i_data_center.h"
#include "ttservice/i_primitive.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

// Step 2 of the frame: today's date yyyymmdd, from the registered primitive's
// clock or, with none registered, the local clock.
int fetchToday(const IPrimitive* primitive) {
  const std::int64_t seconds =
      primitive != nullptr ? primitive->getCurrentTime() : static_cast<std::int64_t>(utils::getTime());
  int date = 0;
  int time = 0;
  utils::d8_secondToDateTime(seconds, date, time);
  return date;
}

}  // namespace

bool isTypedStock(int type, const std::string& market, const std::string& code, const std::string& name) {
  // Steps 1 and 2 run for every call, whatever the type: the detail (absent
  // when no data centre is registered) and today's date. The services are
  // borrowed from the registry; only the detail is held by a shared pointer.
  const RegisteredServices::Pin services = RegisteredServices::pinned();
  StockTypeQuery query{market, code, name, services->dataCenter.get(), nullptr, 0};
  if (query.dataCenter != nullptr) query.detail = query.dataCenter->getInstrumentDetail(market, code);
  query.today = fetchToday(services->primitive.get());
  return evaluateStockTypeRule(type, query);
}

}  // namespace ttservice
