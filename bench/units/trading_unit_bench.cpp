#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "allocation_counter.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttservice/operation_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace {

using namespace ttservice;

// A registry of a few hundred rules and a data centre with one detail, so
// that each call asks a realistic registry.
void setUpWorld() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  StockTypeCenter& registry = *CSingletonT<StockTypeCenter>::instance();
  const int types[] = {124, 126, 142, 157, 159, 167, 290, 10040, 100004, 100013, 100016, 100017, 100018, 100024, 277};
  for (int type : types) {
    for (int i = 0; i < 20; ++i)
      registry.add(type, i % 2 ? "SH" : "SZ", "C" + std::to_string(type) + "_" + std::to_string(i));
  }
  registry.add(159, "SH", "60*");
  auto dataCenter = boost::make_shared<MemoryDataCenter>();
  InstrumentDetail detail;
  detail.market = "HGT";
  detail.code = "00700";
  detail.tradeUnit = 500;
  dataCenter->addInstrumentDetail(detail);
  TraderCenter::instance()->setDataCenter(dataCenter);
}

// Runs `call` per iteration and reports the heap allocations of each call.
template <typename Call>
void measure(benchmark::State& state, Call call) {
  setUpWorld();
  const std::string market = state.range(0) == 0 ? "SH" : "HGT";
  const std::string code = state.range(0) == 0 ? "600000" : "00700";
  const std::uint64_t before = allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(call(market, code));
  reportAllocationsPerCall(state, before);
}

// Argument 0: an ordinary "SH" share (every rule up to the board lot);
// argument 1: an "HGT" share whose unit comes from the data centre.
void BM_getTradeMinUnit(benchmark::State& state) {
  measure(state, [](const std::string& m, const std::string& c) { return getTradeMinUnit(m, c, OPT_BUY); });
}
void BM_getUiMinUnit(benchmark::State& state) {
  measure(state, [](const std::string& m, const std::string& c) { return getUiMinUnit(m, c, true); });
}
void BM_getStockTradeUnit(benchmark::State& state) {
  measure(state, [](const std::string& m, const std::string& c) { return getStockTradeUnit(m, c); });
}
void BM_getStockUnit(benchmark::State& state) {
  measure(state, [](const std::string& m, const std::string& c) { return getStockUnit(m, c); });
}

// A name that fits the short-text buffer (0) and one that does not (1013):
// only the returned text may allocate.
void BM_operationValueToString(benchmark::State& state) {
  const int value = static_cast<int>(state.range(0));
  const std::uint64_t before = allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(operationValueToString(value));
  reportAllocationsPerCall(state, before);
}

BENCHMARK(BM_operationValueToString)->Arg(0)->Arg(1013);
BENCHMARK(BM_getTradeMinUnit)->Arg(0)->Arg(1);
BENCHMARK(BM_getUiMinUnit)->Arg(0)->Arg(1);
BENCHMARK(BM_getStockTradeUnit)->Arg(0)->Arg(1);
BENCHMARK(BM_getStockUnit)->Arg(0)->Arg(1);

}  // namespace
