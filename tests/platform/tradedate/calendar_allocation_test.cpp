// loadTradeCalendar under a failed allocation at every point: the caller's
// map stays exactly as it was. Its own binary, since it replaces the global
// operator new.
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "tttradedate/trade_calendar_loader.h"

namespace {

// Allocations left before the one that fails; negative: none fails.
long allocationsBeforeFailure = -1;
bool failureInjected = false;

}  // namespace

void* operator new(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;
    failureInjected = true;
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace ttservice {
namespace {

TEST(CalendarAllocationTest, AFailedAllocationLeavesTheMapAsItWas) {
  const std::string path = ::testing::TempDir() + "calendar_allocation_test.txt";
  std::ofstream(path) << "# a week\n2024-01-02\n2024-01-03\n2024-01-04\n2024-01-05\n2024-01-08\n";
  MarketTradeDateMap map;
  const auto held = boost::make_shared<CMarketTradeDateInfo>("SH", "2024-01-03");
  map[tradeCalendarKey("SH", "2024-01-03")] = held;  // a key the file lists again
  map[tradeCalendarKey("SZ", "2024-01-02")] = boost::make_shared<CMarketTradeDateInfo>("SZ", "2024-01-02");

  int failures = 0;
  for (long failAt = 0;; ++failAt) {
    bool threw = false;
    TTError error;
    allocationsBeforeFailure = failAt;
    failureInjected = false;
    try {
      error = loadTradeCalendar(path, "SH", map);
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    allocationsBeforeFailure = -1;
    if (!failureInjected) {  // the load ran to its end without a failure
      ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
      break;
    }
    ++failures;
    EXPECT_TRUE(threw || !error.isSuccess()) << "allocation " << failAt << " failed unnoticed";
    ASSERT_EQ(map.size(), 2u) << "allocation " << failAt;
    EXPECT_EQ(map[tradeCalendarKey("SH", "2024-01-03")], held) << "allocation " << failAt;
  }
  EXPECT_GT(failures, 10);
  EXPECT_EQ(map.size(), 6u);
  EXPECT_NE(map[tradeCalendarKey("SH", "2024-01-03")], held) << "a date listed again is replaced";
}

}  // namespace
}  // namespace ttservice
