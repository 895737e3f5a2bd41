// Capital-occupation days over the loaded Shanghai sample calendar, on one
// thread and on several at once (after the one load, lookups take no lock).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bundled_calendar.h"
#include "ttservice/calc_overdue.h"
#include "ttutils/stock_type_center.h"

namespace {

using ttservice::CSingletonT;
using ttservice::SCalcOverdue;

// Loads the calendar and the repo registry types once, before any thread asks.
SCalcOverdue& loadedCalculator() {
  static SCalcOverdue* calc = [] {
    ttservice::StockTypeCenter* registry = CSingletonT<ttservice::StockTypeCenter>::instance();
    registry->add(100040, "SH", "204001");
    registry->add(100044, "SH", "204007");
    SCalcOverdue* loaded = CSingletonT<SCalcOverdue>::instance();
    loaded->initDateInfo(ttservice::loadShanghaiCalendarOrExit(TTSERVICE_SAMPLE_CALENDAR));
    return loaded;
  }();
  return *calc;
}

// Every calendar day of 2024 as YYYYMMDD, holidays and weekends included.
const std::vector<std::string>& tradeDates2024() {
  static const std::vector<std::string> dates = [] {
    std::vector<std::string> all;
    const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char text[32];
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= monthDays[month - 1]; ++day) {
        std::snprintf(text, sizeof text, "2024%02d%02d", month, day);
        all.push_back(text);
      }
    }
    return all;
  }();
  return dates;
}

void capOccupationDays(benchmark::State& state, const char* code) {
  SCalcOverdue& calc = loadedCalculator();
  const std::vector<std::string>& dates = tradeDates2024();
  std::size_t next = static_cast<std::size_t>(state.thread_index()) * 37 % dates.size();
  const std::uint64_t before = allocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(calc.getCapOccupationDaysBycode("SH", code, dates[next]));
    if (++next == dates.size()) next = 0;
  }
  // The allocation count is process-wide, so it is per call only on one thread.
  if (state.threads() == 1) reportAllocationsPerCall(state, before);
  state.SetItemsProcessed(state.iterations());
}

void BM_CapOccupationDays_1Day(benchmark::State& state) { capOccupationDays(state, "204001"); }
void BM_CapOccupationDays_7Day(benchmark::State& state) { capOccupationDays(state, "204007"); }
void BM_CapOccupationDays_182Day(benchmark::State& state) { capOccupationDays(state, "204182"); }
void BM_CapOccupationDays_NotARepo(benchmark::State& state) { capOccupationDays(state, "600000"); }

BENCHMARK(BM_CapOccupationDays_1Day)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_CapOccupationDays_7Day)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_CapOccupationDays_182Day)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_CapOccupationDays_NotARepo)->Threads(1)->Threads(8)->UseRealTime();

// One question asked of the calendar itself, as the bindings ask it: through
// readTradeCalendar's pin, against a copy of the shared pointer under the lock.
template <class Read>
void isTradeDate(benchmark::State& state, Read read) {
  const SCalcOverdue& calc = loadedCalculator();
  int day = 20240101 + state.thread_index() % 28;
  for (auto _ : state) {
    benchmark::DoNotOptimize(read(calc)->isTradeDate(*ttservice::CalendarDay::fromYmd(day)).value);
    if (++day > 20240128) day = 20240101;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_IsTradeDate_Pinned(benchmark::State& state) {
  isTradeDate(state, [](const SCalcOverdue& calc) { return calc.readTradeCalendar(); });
}
void BM_IsTradeDate_Copied(benchmark::State& state) {
  isTradeDate(state, [](const SCalcOverdue& calc) { return calc.tradeCalendar(); });
}

BENCHMARK(BM_IsTradeDate_Pinned)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_IsTradeDate_Copied)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
