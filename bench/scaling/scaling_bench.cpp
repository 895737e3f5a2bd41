// How the rule calls, the clock helpers and the calculator scale across
// threads, beside references measured in the same run: isSHMarket, which
// shares nothing, and, for the instrument that every thread asks about, the
// data centre's own getInstrumentDetail, whose shared pointer's count all
// threads share whatever the library does. Beside isTypedStock on its own
// instrument runs the same work written out by hand, which shows what the
// lookups themselves cost and how they scale on the machine at hand.
//
// Each call runs on 1, 2, 4 and 8 threads (as far as the machine has cores),
// each thread with its own result variable; after Google Benchmark's table the
// program prints every call's scaling and its share of its reference's.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "bundled_calendar.h"
#include "fixed_data_center.h"
#include "hand_written_lookups.h"
#include "measured_calls.h"
#include "side_by_side.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/market_family.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "ttutils/clock.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

constexpr int kMostThreads = 8;

// Shenzhen shares of public stock type 1062 (registry 100003, stateCode -1),
// one per thread, and the one that every thread asks about.
std::string codeOfThread(int thread) { return "00000" + std::to_string(thread + 1); }
const std::string kSharedCode = "000009";
const std::string kSZ = "SZ";
const std::string kSH = "SH";
const std::string kNoName;

FixedDataCenter* g_dataCenter = nullptr;
const FixedClockPrimitive* g_clock = nullptr;

void setUpServices() {
  StockTypeCenter* registry = CSingletonT<StockTypeCenter>::instance();
  auto dataCenter = boost::make_shared<FixedDataCenter>();
  for (int thread = 0; thread <= kMostThreads; ++thread) {
    const std::string code = thread < kMostThreads ? codeOfThread(thread) : kSharedCode;
    registry->add(100003, "SZ", code);
    dataCenter->add("SZ", code)->stateCode = -1;
  }
  registry->add(100044, "SH", "204007");
  dataCenter->setCurrentTradeDate("20240927");
  auto clock = boost::make_shared<FixedClockPrimitive>();
  clock->setFixedTime(1727400000);  // 2024-09-27 09:20 in Shanghai
  TraderCenter::instance()->setDataCenter(dataCenter);
  TraderCenter::instance()->setPrimitive(clock);
  g_dataCenter = dataCenter.get();
  g_clock = clock.get();

  CSingletonT<SCalcOverdue>::instance()->initDateInfo(loadShanghaiCalendarOrExit(TTSERVICE_SAMPLE_CALENDAR));
}

void isSHMarketAlone(benchmark::State& state) {
  const std::string market = state.thread_index() % 2 == 0 ? kSH : kSZ;
  measureCalls(state, [&] { return isSHMarket(market); });
}

void detailOfSharedInstrument(benchmark::State& state) {
  measureCalls(state, [] { return g_dataCenter->getInstrumentDetail(kSZ, kSharedCode) != nullptr; });
}

void isTypedStockSharedInstrument(benchmark::State& state) {
  measureCalls(state, [] { return isTypedStock(1062, kSZ, kSharedCode, kNoName); });
}

void isTypedStockOwnInstrument(benchmark::State& state) {
  const std::string code = codeOfThread(state.thread_index());
  measureCalls(state, [&] { return isTypedStock(1062, kSZ, code, kNoName); });
}

// The same work as isTypedStock/own, written out by hand: what the lookups
// themselves cost and how they scale, without the library's frame.
void lookupsByHandOwnInstrument(benchmark::State& state) {
  const std::string code = codeOfThread(state.thread_index());
  measureCalls(state, [&] { return isType1062ByHand(*g_dataCenter, *g_clock, kSZ, code); });
}

void tradeMinUnitOwnInstrument(benchmark::State& state) {
  const std::string code = codeOfThread(state.thread_index());
  measureCalls(state, [&] { return getTradeMinUnit(kSZ, code, OPT_OPEN_LONG); });
}

void capOccupationDays(benchmark::State& state) {
  SCalcOverdue* calc = CSingletonT<SCalcOverdue>::instance();
  measureCalls(state, [&] { return calc->getCapOccupationDaysBycode("SH", "204007", "20240927"); });
}

void secondToDateTime(benchmark::State& state) {
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  measureCalls(state, [&] {
    int date = 0;
    int time = 0;
    utils::d8_secondToDateTime(now, date, time);
    return date + time;
  });
}

void isToday(benchmark::State& state) {
  const std::string day = "20240927";
  measureCalls(state, [&] { return utils::isToday(day); });
}

struct Call {
  const char* name;
  void (*run)(benchmark::State&);
  const char* reference;  // nullptr: this is a reference
};

const Call kCalls[] = {
    {"isSHMarket", isSHMarketAlone, nullptr},
    {"getInstrumentDetail/shared", detailOfSharedInstrument, nullptr},
    {"isTypedStock/shared", isTypedStockSharedInstrument, "getInstrumentDetail/shared"},
    {"isTypedStock/own", isTypedStockOwnInstrument, "isSHMarket"},
    {"lookupsByHand/own", lookupsByHandOwnInstrument, "isSHMarket"},
    {"getTradeMinUnit/own", tradeMinUnitOwnInstrument, "isSHMarket"},
    {"getCapOccupationDaysBycode", capOccupationDays, "isSHMarket"},
    {"d8_secondToDateTime", secondToDateTime, "isSHMarket"},
    {"isToday", isToday, "isSHMarket"},
};

std::vector<int> threadCounts() {
  std::vector<int> counts;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  for (int n = 1; n <= kMostThreads; n *= 2) {
    if (n == 1 || n <= cores) counts.push_back(n);
  }
  return counts;
}

void registerCalls() {
  for (const Call& call : kCalls) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(call.name, call.run);
    for (const int n : threadCounts()) b->Threads(n);
    b->UseRealTime();
  }
}

double scaling(const SideBySideReporter& r, const char* name, int threads) {
  const double one = r.callsPerSecond(name, 1);
  return one > 0 ? r.callsPerSecond(name, threads) / one : 0;
}

// Each call's throughput on N threads over its own on one, and that scaling
// as a share of its reference's scaling in the same run.
void printScaling(const SideBySideReporter& r) {
  const std::vector<int> counts = threadCounts();
  std::printf("\n%-28s %10s", "scaling (N threads / 1)", "ns/call");
  for (const int n : counts) {
    if (n > 1) std::printf("  %5dT", n);
  }
  std::printf("   share of reference's scaling\n");
  for (const Call& call : kCalls) {
    if (r.nanosecondsPerCall(call.name) == 0) continue;  // not selected by --benchmark_filter
    std::printf("%-28s %10.1f", call.name, r.nanosecondsPerCall(call.name));
    for (const int n : counts) {
      if (n > 1) std::printf("  %6.2f", scaling(r, call.name, n));
    }
    std::printf("  ");
    for (const int n : counts) {
      if (n > 1 && call.reference != nullptr && r.nanosecondsPerCall(call.reference) > 0) {
        std::printf("  %dT %.2f", n, scaling(r, call.name, n) / scaling(r, call.reference, n));
      }
    }
    std::printf(call.reference != nullptr ? "   (of %s)\n" : "reference\n", call.reference);
  }
}

}  // namespace
}  // namespace ttservice

int main(int argc, char** argv) {
  ttservice::setUpServices();
  ttservice::registerCalls();
  SideBySideReporter reporter;
  runBenchmarks(argc, argv, reporter);
  ttservice::printScaling(reporter);
  return 0;
}
