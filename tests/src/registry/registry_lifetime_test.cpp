// The registry's first creation and its release at exit. Nothing else in this
// executable touches the registry, and the exit cases run in child processes,
// so each case sees the registry from its very beginning.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include <boost/make_shared.hpp>

#include "ttservice/i_primitive.h"
#include "ttservice/quote_request.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "ttservices/null_data_center.h"
#include "ttstructs/price_data.h"

// Allocation in this process can be made to fail on demand, and is counted,
// so the test can see what instance() allocates. The replacement operators
// serve the library too: they are the process's operator new.
namespace {
bool g_failAllocations = false;
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_failAllocations) throw std::bad_alloc();
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ttservice {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(RegistryLifetime, FailedCreationLeavesTheOnceFlagClearAndTheNextCallCreates) {
  g_failAllocations = true;
  EXPECT_THROW(TraderCenter::instance(), std::bad_alloc);
  g_failAllocations = false;

  boost::shared_ptr<TraderCenter> registry = TraderCenter::instance();
  ASSERT_TRUE(registry);

  const long before = g_allocations;
  EXPECT_EQ(TraderCenter::instance(), registry);
  EXPECT_EQ(g_allocations, before) << "the second call must not allocate";
}

// Writes to stderr when destroyed, where the parent can read it.
class LoudDataCenter : public NullDataCenter {
 public:
  ~LoudDataCenter() { std::fputs("data centre released\n", stderr); }
};

class LoudGateway : public IPrimitive {
 public:
  ~LoudGateway() { std::fputs("gateway released\n", stderr); }
  void unSubscribeQuote(int, std::string, std::string, std::int64_t) override { std::fputs("unsubscribed\n", stderr); }
};

TEST(RegistryLifetimeDeathTest, ProcessExitReleasesTheRegisteredServices) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        TraderCenter::instance()->setDataCenter(boost::make_shared<LoudDataCenter>());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), HasSubstr("data centre released"));
}

TEST(RegistryLifetimeDeathTest, RequestReleasedAfterTheRegistryWentSendsNothing) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        // Built before the registry, so destroyed after the registry's release.
        static boost::shared_ptr<CQuoteRequest> late;
        auto gateway = boost::make_shared<LoudGateway>();
        TraderCenter::instance()->setPrimitive(gateway);
        late = gateway->subQuote(1, "a", "b", QuoteCallback());
        gateway.reset();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), AllOf(HasSubstr("gateway released"), Not(HasSubstr("unsubscribed"))));
}

// Rule calls borrow the registry's services; late in exit, after the
// registry's release, they find a fresh empty registry, as instance() gives.
TEST(RegistryLifetimeDeathTest, RuleCallAfterTheRegistryWentFindsAFreshEmptyRegistry) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        struct LateCaller {
          ~LateCaller() {
            std::fprintf(stderr, "late call: %d %d\n", isTypedStock(1001, "SH", "600000", "") ? 1 : 0,
                         getTradeMinUnit("HGT", "00700", OPT_OPEN_LONG));
          }
        };
        static LateCaller late;  // built before the registry, so destroyed after its release
        TraderCenter::instance()->setDataCenter(boost::make_shared<LoudDataCenter>());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), HasSubstr("data centre released\nlate call: 1 1"));
}

}  // namespace
}  // namespace ttservice
