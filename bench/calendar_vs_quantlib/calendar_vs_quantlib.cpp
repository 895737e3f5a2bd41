// Term-7 capital-occupation days over every weekday of 2019 to 2023, counted
// by SCalcOverdue on the bundled Shanghai calendar and by QuantLib's
// China::SSE calendar. The two must agree on every date (the program stops at
// the first one where they do not); then each one's time per count and the
// ratio are measured side by side.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <ql/time/calendars/china.hpp>

#include "allocation_counter.h"
#include "bundled_calendar.h"
#include "side_by_side.h"
#include "ttservice/calc_overdue.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

constexpr int kTerm = 7;
const char* const kRepo7Day = "204007";

struct TradeDay {
  std::string text;  // YYYYMMDD, as the calculator takes it
  QuantLib::Date date;
};

const std::vector<TradeDay>& weekdays2019To2023() {
  static const std::vector<TradeDay> days = [] {
    std::vector<TradeDay> all;
    for (QuantLib::Date d(1, QuantLib::January, 2019); d <= QuantLib::Date(31, QuantLib::December, 2023); ++d) {
      if (d.weekday() == QuantLib::Saturday || d.weekday() == QuantLib::Sunday) continue;
      char text[16];
      std::snprintf(text, sizeof text, "%04d%02d%02d", d.year(), static_cast<int>(d.month()), d.dayOfMonth());
      all.push_back({text, d});
    }
    return all;
  }();
  return days;
}

SCalcOverdue& loadedCalculator() {
  CSingletonT<StockTypeCenter>::instance()->add(100044, "SH", kRepo7Day);
  SCalcOverdue* calc = CSingletonT<SCalcOverdue>::instance();
  calc->initDateInfo(loadShanghaiCalendarOrExit(TTSERVICE_SAMPLE_CALENDAR));
  return *calc;
}

// The expiry is the first business day on or after T + 7; the money moves on
// the business day after T and comes back on the business day after the expiry.
int quantLibDays(const QuantLib::Calendar& sse, const QuantLib::Date& trade) {
  const QuantLib::Date expiry = sse.adjust(trade + kTerm, QuantLib::Following);
  return static_cast<int>(sse.advance(expiry, 1, QuantLib::Days) - sse.advance(trade, 1, QuantLib::Days));
}

void requireEqualAnswers(SCalcOverdue& calc, const QuantLib::Calendar& sse) {
  for (const TradeDay& day : weekdays2019To2023()) {
    const int ours = calc.getCapOccupationDaysBycode("SH", kRepo7Day, day.text);
    const int theirs = quantLibDays(sse, day.date);
    if (ours != theirs) {
      std::fprintf(stderr, "%s: SCalcOverdue counts %d days, QuantLib China::SSE %d\n", day.text.c_str(), ours, theirs);
      std::exit(1);
    }
  }
  std::printf("%zu weekdays of 2019-2023: every term-%d count equal\n", weekdays2019To2023().size(), kTerm);
}

const char* const kOurs = "SCalcOverdue";
const char* const kTheirs = "QuantLib China::SSE";

template <typename Count>
void countEveryDay(benchmark::State& state, Count count) {
  const std::vector<TradeDay>& days = weekdays2019To2023();
  std::size_t next = 0;
  long total = 0;
  const std::uint64_t before = allocationCount();
  for (auto _ : state) {
    total += count(days[next]);
    if (++next == days.size()) next = 0;
  }
  benchmark::DoNotOptimize(total);
  reportAllocationsPerCall(state, before);
}

void registerBoth(SCalcOverdue& calc, const QuantLib::Calendar& sse) {
  benchmark::RegisterBenchmark(kOurs, [&calc](benchmark::State& state) {
    countEveryDay(state, [&](const TradeDay& d) { return calc.getCapOccupationDaysBycode("SH", kRepo7Day, d.text); });
  });
  benchmark::RegisterBenchmark(kTheirs, [&sse](benchmark::State& state) {
    countEveryDay(state, [&](const TradeDay& d) { return quantLibDays(sse, d.date); });
  });
}

}  // namespace
}  // namespace ttservice

int main(int argc, char** argv) {
  ttservice::SCalcOverdue& calc = ttservice::loadedCalculator();
  const QuantLib::China sse(QuantLib::China::SSE);
  ttservice::requireEqualAnswers(calc, sse);
  ttservice::registerBoth(calc, sse);
  SideBySideReporter reporter;
  runBenchmarks(argc, argv, reporter);
  const double ours = reporter.nanosecondsPerCall(ttservice::kOurs);
  const double theirs = reporter.nanosecondsPerCall(ttservice::kTheirs);
  if (ours > 0 && theirs > 0) {
    std::printf("\nterm-7 count: %s %.0f ns, %s %.0f ns, ratio %.3f\n", ttservice::kOurs, ours, ttservice::kTheirs,
                theirs, ours / theirs);
  }
  return 0;
}
