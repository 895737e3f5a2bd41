// Cost of the rules that every module asks many times a second, with the
// heap allocations per call counted by a global operator new.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "allocation_counter.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttservice/market_family.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

// Sample registry, details and a fixed clock, registered once.
void setUpServices() {
  static const bool ready = [] {
    StockTypeCenter* registry = CSingletonT<StockTypeCenter>::instance();
    registry->load(TTSERVICE_DATA_DIR "/stocktypes.csv");
    auto dataCenter = boost::make_shared<MemoryDataCenter>();
    dataCenter->load(TTSERVICE_DATA_DIR "/instruments.csv");
    dataCenter->setCurrentTradeDate("20240614");
    auto clock = boost::make_shared<FixedClockPrimitive>();
    clock->setFixedTime(1718445600);  // 2024-06-15
    TraderCenter::instance()->setDataCenter(dataCenter);
    TraderCenter::instance()->setPrimitive(clock);
    return true;
  }();
  (void)ready;
}

// Runs `call` and reports heap allocations per call as a counter.
template <typename Call>
void measure(benchmark::State& state, Call call) {
  setUpServices();
  call();  // first-use statics out of the way
  const std::uint64_t before = allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(call());
  reportAllocationsPerCall(state, before);
}

const std::string kSH = "SH";
const std::string kSZ = "SZ";
const std::string kSHFE = "SHFE";
const std::string kYSWP = "YSWP";
const std::string kShare = "600000";
const std::string kShenzhenShare = "000009";
const std::string kReceipt = "601998";
const std::string kFuture = "cu2403";
const std::string kEmpty;

void BM_IsTypedStock(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  const std::string& market = type == 2001 ? kSHFE : type == 1062 ? kSZ : kSH;
  const std::string& code = type == 2001 ? kFuture : type == 1062 ? kShenzhenShare : type == 1152 ? kReceipt : kShare;
  measure(state, [&] { return isTypedStock(type, market, code, kEmpty); });
}
// 1: frame only; 1002: registry and an exclusion; 1062: Shenzhen state rule;
// 1152: nested call; 2001: five option questions; 1156: undefined.
BENCHMARK(BM_IsTypedStock)->Arg(1)->Arg(1002)->Arg(1062)->Arg(1152)->Arg(2001)->Arg(1156);

// What classify asks of the rules for one record: every defined type, all
// together (stockTypesOf) against one isTypedStock call each, on a Shanghai
// share, a Shenzhen share and a futures contract.
const std::string* kRecordMarkets[] = {&kSH, &kSZ, &kSHFE};
const std::string* kRecordCodes[] = {&kShare, &kShenzhenShare, &kFuture};

void BM_StockTypesOf(benchmark::State& state) {
  const std::string& market = *kRecordMarkets[state.range(0)];
  const std::string& code = *kRecordCodes[state.range(0)];
  std::vector<int> types;
  measure(state, [&] {
    stockTypesOf(market, code, kEmpty, types);
    return types.size();
  });
}
BENCHMARK(BM_StockTypesOf)->DenseRange(0, 2);

void BM_StockTypesOneByOne(benchmark::State& state) {
  const std::string& market = *kRecordMarkets[state.range(0)];
  const std::string& code = *kRecordCodes[state.range(0)];
  std::vector<int> types;
  measure(state, [&] {
    types.clear();
    for (const int type : definedStockTypes()) {
      if (isTypedStock(type, market, code, kEmpty)) types.push_back(type);
    }
    return types.size();
  });
}
BENCHMARK(BM_StockTypesOneByOne)->DenseRange(0, 2);

void BM_IsForeignFutureMarket_LastOfList(benchmark::State& state) {
  measure(state, [] { return isForeignFutureMarket(kYSWP); });
}
BENCHMARK(BM_IsForeignFutureMarket_LastOfList);

void BM_IsFutureOptionCode(benchmark::State& state) {
  measure(state, [] { return isFutureOptionCode(kFuture); });
}
BENCHMARK(BM_IsFutureOptionCode);

void BM_RegistryExactCode(benchmark::State& state) {
  measure(state, [] { return CSingletonT<StockTypeCenter>::instance()->isTypedStock(100040, kSH, "204001"); });
}
BENCHMARK(BM_RegistryExactCode);

void BM_GetCurrentTimeThroughRegistry(benchmark::State& state) {
  measure(state, [] { return TraderCenter::instance()->getPrimitive()->getCurrentTime(); });
}
BENCHMARK(BM_GetCurrentTimeThroughRegistry);

}  // namespace
}  // namespace ttservice
