// How the rule calls, the clock helpers and the calculator scale across
// threads, beside references measured in the same run.
//
// The rule calls run on the data centre that loadDataFolder builds from the
// bundled data, the one the tool, Lua and Python use: each thread asks about
// its own bundled instrument, neighbours in the file. Their reference is a
// pure function of the same arguments, which shares nothing. The same calls
// on the padded fixture (bench/common/fixed_data_center.h, each instrument on
// cache lines of its own on purpose) are rows of their own, named so, beside
// the same work written out by hand. For the instrument that every thread
// asks about, the reference is the data centre's own getInstrumentDetail,
// whose shared pointer's count all threads share.
//
// Each call runs on 1, 2, 4 and 8 threads (as far as the machine has cores),
// each thread with its own result variable; after Google Benchmark's table the
// program prints every call's per-thread throughput against one thread's
// (median of the repetitions, and their range), and that figure as a share of
// its reference's.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "fixed_data_center.h"
#include "hand_written_lookups.h"
#include "measured_calls.h"
#include "side_by_side.h"
#include "ttdatacenter/data_folder.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "ttutils/clock.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

constexpr int kMostThreads = 8;

const std::string kSZ = "SZ";
const std::string kNoName;

// Bundled Shenzhen shares, neighbours in the details file and in the data
// centre, one per thread; the last is of public stock type 1062 (stateCode -1).
const std::string kBundledCodes[kMostThreads] = {"000X01", "000X02", "000X03", "000X04",
                                                 "000X05", "000X06", "000X07", "000X08"};
const std::string kSharedBundledCode = "000001";

// The padded fixture's Shenzhen shares of type 1062, one per thread.
std::string fixtureCode(int thread) { return "00000" + std::to_string(thread + 1); }

boost::shared_ptr<IDataCenter> g_bundled;
boost::shared_ptr<FixedDataCenter> g_fixture;
boost::shared_ptr<FixedClockPrimitive> g_clock;

void setUpServices() {
  DataFolder data;
  data.folder = TTSERVICE_DATA_DIR;
  data.tradeDate = "20240927";
  LoadedDataFolder loaded;
  const TTError error = loadDataFolder(data, &loaded);
  if (!error.isSuccess()) {
    std::fprintf(stderr, "cannot load %s: %s\n", TTSERVICE_DATA_DIR, error.errorMsg().c_str());
    std::exit(1);
  }
  g_bundled = loaded.dataCenter;

  g_fixture = boost::make_shared<FixedDataCenter>();
  StockTypeCenter* registry = CSingletonT<StockTypeCenter>::instance();
  for (int thread = 0; thread < kMostThreads; ++thread) {
    registry->add(100003, "SZ", fixtureCode(thread));
    g_fixture->add("SZ", fixtureCode(thread))->stateCode = -1;
  }
  g_fixture->setCurrentTradeDate("20240927");

  g_clock = boost::make_shared<FixedClockPrimitive>();
  g_clock->setFixedTime(1727400000);  // 2024-09-27 09:20 in Shanghai
  TraderCenter::instance()->setPrimitive(g_clock);
}

// Registers `dataCenter` before any thread starts its loop (the threads meet
// at the loop's start, so every thread sees it).
void use(const benchmark::State& state, const boost::shared_ptr<IDataCenter>& dataCenter) {
  if (state.thread_index() == 0) TraderCenter::instance()->setDataCenter(dataCenter);
}

// The reference: reads every byte of the arguments of isTypedStock and
// writes nothing but its answer.
__attribute__((noinline)) std::uint64_t pureOfArguments(int type, const std::string& market, const std::string& code,
                                                        const std::string& name) {
  std::uint64_t hash = 14695981039346656037ULL ^ static_cast<std::uint64_t>(type);
  for (const std::string* text : {&market, &code, &name}) {
    for (const char c : *text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  return hash;
}

void pureOfArgumentsOwn(benchmark::State& state) {
  const std::string& code = kBundledCodes[state.thread_index()];
  measureCalls(state, [&] {
    benchmark::ClobberMemory();  // the arguments are read again on every call, as a rule call reads them
    return pureOfArguments(1062, kSZ, code, kNoName) & 1;
  });
}

void isTypedStockBundled(benchmark::State& state) {
  use(state, g_bundled);
  const std::string& code = kBundledCodes[state.thread_index()];
  measureCalls(state, [&] { return isTypedStock(1062, kSZ, code, kNoName); });
}

void tradeMinUnitBundled(benchmark::State& state) {
  use(state, g_bundled);
  const std::string& code = kBundledCodes[state.thread_index()];
  measureCalls(state, [&] { return getTradeMinUnit(kSZ, code, OPT_OPEN_LONG); });
}

// What classify asks of the rules for one record.
void stockTypesOfBundled(benchmark::State& state) {
  use(state, g_bundled);
  const std::string& code = kBundledCodes[state.thread_index()];
  std::vector<int> types;
  measureCalls(state, [&] {
    stockTypesOf(kSZ, code, kNoName, types);
    return types.size();
  });
}

void isTypedStockFixture(benchmark::State& state) {
  use(state, g_fixture);
  const std::string code = fixtureCode(state.thread_index());
  measureCalls(state, [&] { return isTypedStock(1062, kSZ, code, kNoName); });
}

void tradeMinUnitFixture(benchmark::State& state) {
  use(state, g_fixture);
  const std::string code = fixtureCode(state.thread_index());
  measureCalls(state, [&] { return getTradeMinUnit(kSZ, code, OPT_OPEN_LONG); });
}

// The work of isTypedStock(1062) on the fixture written out by hand: what
// the lookups themselves cost and how they scale, without the library's frame.
void lookupsByHandFixture(benchmark::State& state) {
  use(state, g_fixture);
  const std::string code = fixtureCode(state.thread_index());
  measureCalls(state, [&] { return isType1062ByHand(*g_fixture, *g_clock, kSZ, code); });
}

void detailOfSharedInstrument(benchmark::State& state) {
  measureCalls(state, [] { return g_bundled->getInstrumentDetail(kSZ, kSharedBundledCode) != nullptr; });
}

void isTypedStockSharedInstrument(benchmark::State& state) {
  use(state, g_bundled);
  measureCalls(state, [] { return isTypedStock(1062, kSZ, kSharedBundledCode, kNoName); });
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

constexpr const char* kPure = "pureOfArguments/own";

const Call kCalls[] = {
    {kPure, pureOfArgumentsOwn, nullptr},
    {"isTypedStock/own", isTypedStockBundled, kPure},
    {"getTradeMinUnit/own", tradeMinUnitBundled, kPure},
    {"stockTypesOf/own", stockTypesOfBundled, kPure},
    {"isTypedStock/own/paddedFixture", isTypedStockFixture, kPure},
    {"getTradeMinUnit/own/paddedFixture", tradeMinUnitFixture, kPure},
    {"lookupsByHand/own/paddedFixture", lookupsByHandFixture, kPure},
    {"getInstrumentDetail/shared", detailOfSharedInstrument, nullptr},
    {"isTypedStock/shared", isTypedStockSharedInstrument, "getInstrumentDetail/shared"},
    {"getCapOccupationDaysBycode", capOccupationDays, kPure},
    {"d8_secondToDateTime", secondToDateTime, kPure},
    {"isToday", isToday, kPure},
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

// A figure's median over the repetitions and its range.
struct Spread {
  double median = 0;
  double low = 0;
  double high = 0;
};

Spread spreadOf(std::vector<double> values) {
  if (values.empty()) return Spread();
  std::sort(values.begin(), values.end());
  return Spread{values[values.size() / 2], values.front(), values.back()};
}

// Per-thread throughput on N threads over one thread's, repetition by
// repetition (the i-th run on N threads against the i-th on one).
std::vector<double> perThread(const SideBySideReporter& r, const char* name, int threads) {
  const std::vector<double> one = r.repetitions(name, 1);
  const std::vector<double> many = r.repetitions(name, threads);
  std::vector<double> ratios;
  for (std::size_t i = 0; i < std::min(one.size(), many.size()); ++i) {
    if (one[i] > 0) ratios.push_back(many[i] / threads / one[i]);
  }
  return ratios;
}

// The same as a share of the reference's, repetition by repetition.
std::vector<double> shareOfReference(const SideBySideReporter& r, const Call& call, int threads) {
  const std::vector<double> own = perThread(r, call.name, threads);
  const std::vector<double> reference = perThread(r, call.reference, threads);
  std::vector<double> shares;
  for (std::size_t i = 0; i < std::min(own.size(), reference.size()); ++i) {
    if (reference[i] > 0) shares.push_back(own[i] / reference[i]);
  }
  return shares;
}

void printSpread(const Spread& s) { std::printf("  %4.2f (%4.2f-%4.2f)", s.median, s.low, s.high); }

void printScaling(const SideBySideReporter& r) {
  const std::vector<int> counts = threadCounts();
  const int most = counts.back();
  std::printf("\nper-thread throughput on N threads / one thread's: median (range) of the repetitions\n");
  std::printf("%-36s %9s", "call", "ns/call");
  for (const int n : counts) {
    if (n > 1) std::printf("  %16dT", n);
  }
  std::printf("  %16dT share of reference's\n", most);
  for (const Call& call : kCalls) {
    if (r.nanosecondsPerCall(call.name) == 0) continue;  // not selected by --benchmark_filter
    std::printf("%-36s %9.1f", call.name, r.nanosecondsPerCall(call.name));
    for (const int n : counts) {
      if (n > 1) printSpread(spreadOf(perThread(r, call.name, n)));
    }
    if (call.reference == nullptr) {
      std::printf("  reference\n");
    } else if (r.nanosecondsPerCall(call.reference) > 0) {
      printSpread(spreadOf(shareOfReference(r, call, most)));
      std::printf("  of %s\n", call.reference);
    } else {
      std::printf("\n");
    }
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
