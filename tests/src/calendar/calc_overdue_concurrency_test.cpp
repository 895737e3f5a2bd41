// Lookups on several threads while the one load runs. Run under
// ThreadSanitizer to see races; here every answer must be one the calendar
// can give before, after or across the load.
#include <atomic>
#include <thread>
#include <vector>

#include "calendar_fixture.h"

namespace ttservice {
namespace {

TEST_F(CalcOverdueTest, LookupsRaceFreeWithTheLoad) {
  // 27 September 2024, a Friday: 1 day by the weekday rule, 8 over the sample
  // calendar; the load may land between the lookups of one computation, and
  // either way the answer is one of the two.
  const SCalcOverdue::TradeDateInfoMap calendar = sampleCalendar();
  calc();  // created before the threads start, as instance() requires
  std::atomic<bool> loaded{false};
  std::atomic<int> unexpected{0};
  std::atomic<int> ready{0};
  const int threadCount = 4;
  std::vector<std::thread> askers;
  for (int t = 0; t < threadCount; ++t) {
    askers.emplace_back([&] {
      ready.fetch_add(1);
      int afterLoad = 0;
      while (afterLoad < 200) {
        const bool wasLoaded = loaded.load();
        const int days = daysOf(kRepo1Day, "20240927");
        if (days != 8 && (wasLoaded || days != 1)) unexpected.fetch_add(1);
        if (wasLoaded) ++afterLoad;
      }
    });
  }
  while (ready.load() < threadCount) std::this_thread::yield();
  calc().initDateInfo(calendar);
  loaded.store(true);
  for (std::thread& asker : askers) asker.join();
  EXPECT_EQ(unexpected.load(), 0);
  EXPECT_EQ(daysOf(kRepo1Day, "20240927"), 8);
}

}  // namespace
}  // namespace ttservice
