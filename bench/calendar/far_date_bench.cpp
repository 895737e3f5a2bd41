// A trade date far before the only date of a calendar against an ordinary
// date of the bundled calendar, side by side: with one binary search per
// working day, the distance to the next loaded date costs nothing.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "allocation_counter.h"
#include "bundled_calendar.h"
#include "side_by_side.h"
#include "ttservice/calc_overdue.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

const char* const kOrdinary = "ordinary date, bundled calendar";
const char* const kFarBefore = "1400-01-01, calendar of 9999-12-30 alone";

// A fresh calculator holding `calendar`; each benchmark makes its own
// before it measures, on its one thread.
SCalcOverdue& calculatorWith(const SCalcOverdue::TradeDateInfoMap& calendar) {
  CSingletonT<SCalcOverdue>::release();
  SCalcOverdue* calc = CSingletonT<SCalcOverdue>::instance();
  calc->initDateInfo(calendar);
  return *calc;
}

SCalcOverdue::TradeDateInfoMap oneDateCalendar() {
  SCalcOverdue::TradeDateInfoMap calendar;
  calendar[tradeCalendarKey("SH", "9999-12-30")] = boost::make_shared<CMarketTradeDateInfo>("SH", "9999-12-30");
  return calendar;
}

void count(benchmark::State& state, const SCalcOverdue::TradeDateInfoMap& calendar, const std::string& tradeDate) {
  SCalcOverdue& calc = calculatorWith(calendar);
  long total = 0;
  const std::uint64_t before = allocationCount();
  for (auto _ : state) total += calc.getCapOccupationDaysBycode("SH", "204007", tradeDate);
  benchmark::DoNotOptimize(total);
  reportAllocationsPerCall(state, before);
}

void registerBoth() {
  CSingletonT<StockTypeCenter>::instance()->add(100044, "SH", "204007");
  static const SCalcOverdue::TradeDateInfoMap bundled = loadShanghaiCalendarOrExit(TTSERVICE_SAMPLE_CALENDAR);
  static const SCalcOverdue::TradeDateInfoMap oneDate = oneDateCalendar();
  benchmark::RegisterBenchmark(kOrdinary, [](benchmark::State& s) { count(s, bundled, "20240926"); });
  benchmark::RegisterBenchmark(kFarBefore, [](benchmark::State& s) { count(s, oneDate, "14000101"); });
}

}  // namespace
}  // namespace ttservice

int main(int argc, char** argv) {
  ttservice::registerBoth();
  SideBySideReporter reporter;
  runBenchmarks(argc, argv, reporter);
  const double ordinary = reporter.nanosecondsPerCall(ttservice::kOrdinary);
  const double far = reporter.nanosecondsPerCall(ttservice::kFarBefore);
  if (ordinary > 0 && far > 0) {
    std::printf("\nfar date / ordinary date: %.0f ns / %.0f ns = %.2f\n", far, ordinary, far / ordinary);
  }
  return 0;
}
