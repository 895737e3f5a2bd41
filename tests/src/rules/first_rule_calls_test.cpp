// The first calls of the rules, made by many threads at once before anything
// has created the singletons they reach. This executable touches no singleton
// before its threads start, so each case sees them from their very beginning;
// ThreadSanitizer reports the race that a lazily created singleton without a
// lock has.
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ttservice/calc_overdue.h"
#include "ttservice/stock_type.h"
#include "ttservice/trading_unit.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

constexpr int kThreads = 16;

// Runs `work(i)` on kThreads threads released together.
template <typename Work>
void onThreadsAtOnce(Work work) {
  std::atomic<int> waiting{kThreads};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) {
      }
      work(i);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

struct Counted {
  Counted() { constructed.fetch_add(1); }
  ~Counted() { destroyed.fetch_add(1); }
  static std::atomic<int> constructed;
  static std::atomic<int> destroyed;
};
std::atomic<int> Counted::constructed{0};
std::atomic<int> Counted::destroyed{0};

TEST(FirstInstance, ManyThreadsAtOnceCreateExactlyOneObject) {
  std::vector<Counted*> seen(kThreads);
  onThreadsAtOnce([&](int i) { seen[i] = CSingletonT<Counted>::instance(); });
  EXPECT_EQ(Counted::constructed.load(), 1);
  for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
  CSingletonT<Counted>::release();
  EXPECT_EQ(Counted::destroyed.load(), 1);
  EXPECT_NE(CSingletonT<Counted>::instance(), nullptr) << "a fresh object after release";
  EXPECT_EQ(Counted::constructed.load(), 2);
  CSingletonT<Counted>::release();
}

struct FailsOnce {
  FailsOnce() {
    if (attempts.fetch_add(1) == 0) throw std::runtime_error("first construction fails");
  }
  static std::atomic<int> attempts;
};
std::atomic<int> FailsOnce::attempts{0};

TEST(FirstInstance, AThrowingConstructorPublishesNothingAndTheNextCallRetries) {
  EXPECT_THROW(CSingletonT<FailsOnce>::instance(), std::runtime_error);
  FailsOnce* created = CSingletonT<FailsOnce>::instance();
  EXPECT_NE(created, nullptr);
  EXPECT_EQ(CSingletonT<FailsOnce>::instance(), created);
  EXPECT_EQ(FailsOnce::attempts.load(), 2);
  CSingletonT<FailsOnce>::release();
}

TEST(FirstRuleCalls, SixteenThreadsShareOneRegistryAndOneCalculator) {
  std::vector<const StockTypeCenter*> registries(kThreads);
  std::vector<const SCalcOverdue*> calculators(kThreads);
  std::vector<int> units(kThreads);
  onThreadsAtOnce([&](int i) {
    // Every kind of rule call, each reaching the stock-type registry first.
    isTypedStock(1062, "SZ", "000001", "");
    units[i] = getTradeMinUnit("SH", "600000", OPT_OPEN_LONG);
    calculators[i] = CSingletonT<SCalcOverdue>::instance();
    CSingletonT<SCalcOverdue>::instance()->getCapOccupationDaysBycode("SH", "204001", "20240927");
    registries[i] = CSingletonT<StockTypeCenter>::instance();
  });
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(registries[i], registries[0]) << "thread " << i;
    EXPECT_EQ(calculators[i], calculators[0]) << "thread " << i;
    EXPECT_EQ(units[i], 100) << "an ordinary Shanghai share";
  }
  CSingletonT<SCalcOverdue>::release();
}

}  // namespace
}  // namespace ttservice
