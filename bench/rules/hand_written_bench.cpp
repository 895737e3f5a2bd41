// isTypedStock(1062) beside the same lookups written out by hand: the detail
// from the data centre, the time from the gateway and its local date, and the
// registry questions of the rule. The difference is what the library's frame
// costs on top of the work itself.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "fixed_data_center.h"
#include "hand_written_lookups.h"
#include "measured_calls.h"
#include "side_by_side.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

const std::string kSZ = "SZ";
const std::string kCode = "000001";
const std::string kNoName;
const char* const kLibrary = "isTypedStock(1062)";
const char* const kByHand = "the same lookups by hand";

IDataCenter* g_dataCenter = nullptr;
IPrimitive* g_clock = nullptr;

void setUpServices() {
  auto dataCenter = boost::make_shared<FixedDataCenter>();
  dataCenter->add(kSZ, kCode)->stateCode = -1;
  auto clock = boost::make_shared<FixedClockPrimitive>();
  clock->setFixedTime(1727400000);
  CSingletonT<StockTypeCenter>::instance()->add(100003, kSZ, kCode);
  TraderCenter::instance()->setDataCenter(dataCenter);
  TraderCenter::instance()->setPrimitive(clock);
  g_dataCenter = dataCenter.get();
  g_clock = clock.get();
}

bool byHand() { return isType1062ByHand(*g_dataCenter, *g_clock, kSZ, kCode); }

void registerBoth() {
  benchmark::RegisterBenchmark(
      kLibrary, [](benchmark::State& s) { measureCalls(s, [] { return isTypedStock(1062, kSZ, kCode, kNoName); }); });
  benchmark::RegisterBenchmark(kByHand, [](benchmark::State& s) { measureCalls(s, byHand); });
}

}  // namespace
}  // namespace ttservice

int main(int argc, char** argv) {
  ttservice::setUpServices();
  ttservice::registerBoth();
  SideBySideReporter reporter;
  runBenchmarks(argc, argv, reporter);
  const double library = reporter.nanosecondsPerCall(ttservice::kLibrary);
  const double byHand = reporter.nanosecondsPerCall(ttservice::kByHand);
  if (library > 0 && byHand > 0) {
    std::printf("\nisTypedStock / by hand: %.1f ns / %.1f ns = %.2f\n", library, byHand, library / byHand);
  }
  return 0;
}
