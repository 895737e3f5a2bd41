// Cost of the rules that every module asks many times a second, with the
// heap allocations per call counted by a global operator new.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "allocation_counter.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttservice/market_family.h"
#include "ttservice/record_rules.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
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

// What the tool's and the Python module's classify ask of the rules for each
// record of a file: the types and the four trading units, asked together
// (recordRulesOf) against stockTypesOf and the four unit calls, over 1,024
// codes of each kind in turn, as records of a file come (a new code each
// time, so no memo of a recent code helps).
std::vector<std::string> recordCodes(std::size_t kind) {
  std::vector<std::string> codes;
  for (int i = 0; i < 1024; ++i) {
    const std::string digits = std::to_string(10000 + i).substr(1);  // 0000 to 1023
    codes.push_back((kind == 0 ? "60" : kind == 1 ? "00" : "cu") + digits);
  }
  return codes;
}

void BM_RecordRulesOf(benchmark::State& state) {
  const std::string& market = *kRecordMarkets[state.range(0)];
  const std::vector<std::string> codes = recordCodes(static_cast<std::size_t>(state.range(0)));
  std::size_t next = 0;
  RecordRules rules;
  measure(state, [&] {
    recordRulesOf(market, codes[next++ % codes.size()], &kEmpty, OPT_BUY, true, rules);
    return rules.types.size() + static_cast<std::size_t>(rules.tradeMinUnit + rules.uiMinUnit + rules.boardLot);
  });
}
BENCHMARK(BM_RecordRulesOf)->DenseRange(0, 2);

void BM_RecordRulesSingleCalls(benchmark::State& state) {
  const std::string& market = *kRecordMarkets[state.range(0)];
  const std::vector<std::string> codes = recordCodes(static_cast<std::size_t>(state.range(0)));
  std::size_t next = 0;
  std::vector<int> types;
  measure(state, [&] {
    const std::string& code = codes[next++ % codes.size()];
    stockTypesOf(market, code, kEmpty, types);
    const int units = getTradeMinUnit(market, code, OPT_BUY) + getUiMinUnit(market, code, true) +
                      getStockTradeUnit(market, code) + static_cast<int>(getStockUnit(market, code).size());
    return types.size() + static_cast<std::size_t>(units);
  });
}
BENCHMARK(BM_RecordRulesSingleCalls)->DenseRange(0, 2);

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
