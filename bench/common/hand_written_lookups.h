#ifndef TTSERVICE_BENCH_COMMON_HAND_WRITTEN_LOOKUPS_H_
#define TTSERVICE_BENCH_COMMON_HAND_WRITTEN_LOOKUPS_H_

#include <string>

#include <benchmark/benchmark.h>
#include <boost/shared_ptr.hpp>

#include "ttinstrument/instrument_detail.h"
#include "ttservice/i_data_center.h"
#include "ttservice/i_primitive.h"
#include "ttutils/clock.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {

// What isTypedStock(1062, market, code, "") does, written out by hand against
// services the caller holds: the detail, the gateway's time converted to a
// local date, and the rule's registry questions, (159 or 160 or (Shenzhen and
// 100003)) and stateCode -1.
inline bool isType1062ByHand(IDataCenter& dataCenter, const IPrimitive& clock, const std::string& market,
                             const std::string& code) {
  const boost::shared_ptr<InstrumentDetail> detail = dataCenter.getInstrumentDetail(market, code);
  int date = 0;
  int time = 0;
  utils::d8_secondToDateTime(clock.getCurrentTime(), date, time);
  benchmark::DoNotOptimize(date);
  const StockTypeCenter* registry = CSingletonT<StockTypeCenter>::instance();
  return (registry->isTypedStock(159, market, code) || registry->isTypedStock(160, market, code) ||
          (market == "SZ" && registry->isTypedStock(100003, market, code))) &&
         detail != nullptr && detail->stateCode == -1;
}

}  // namespace ttservice

#endif  // TTSERVICE_BENCH_COMMON_HAND_WRITTEN_LOOKUPS_H_
