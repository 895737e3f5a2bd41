/*
 * Checks who owns the services a TraderCenter holds, by registering services that log their name
 * when destroyed and then reading the log. An empty log proves that nothing was released yet, and
 * the order of the names gives the order of release. Some tests work on the shared registry,
 * others on a local copy of it. Since the fixture empties the shared registry before each test, a
 * copy taken at the start is an empty registry that dies inside the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "service_registry_fixture.h"
#include "ttservice/trader_center.h"
#include "ttservices/null_account_stat_calculator.h"
#include "ttservices/null_calculator.h"
#include "ttservices/null_creator_center.h"
#include "ttservices/null_data_center.h"
#include "ttservices/null_task_center.h"

namespace ttservice {
namespace {

using Log = std::vector<std::string>;

// Registers one logged service of each kind on `registry`, owned by it alone.
void registerAllLogged(TraderCenter& registry, Log& log) {
  // The names must match the entries of kMemberOrder, because the order tests compare the log with
  // that list.
  registry.setDataCenter(boost::make_shared<Logged<NullDataCenter>>(log, "dataCenter"));
  registry.setCreatorCenter(boost::make_shared<Logged<NullCreatorCenter>>(log, "creatorCenter"));
  registry.setTaskCenter(boost::make_shared<Logged<NullTaskCenter>>(log, "taskCenter"));
  registry.setPrimitive(boost::make_shared<Logged<IPrimitive>>(log, "primitive"));
  registry.setCalculator(boost::make_shared<Logged<NullCalculator>>(log, "calculator"));
  registry.setAccountStatCalc(boost::make_shared<Logged<NullAccountStatCalculator>>(log, "accountStatCalc"));
}

// C++ assigns members in declaration order and destroys them in reverse, so both expected logs
// follow from this one list.
const Log kMemberOrder = {"dataCenter", "creatorCenter", "taskCenter", "primitive", "calculator", "accountStatCalc"};
// Built from kMemberOrder during initialization of the same source file, so it has to stay below
// it.
const Log kReverseMemberOrder(kMemberOrder.rbegin(), kMemberOrder.rend());

// The log outlives TearDown, which drops what the shared registry still holds.
class RegistryOwnershipTest : public ServiceRegistryTest {
 protected:
  // Logged services keep a reference to this vector. A vector local to a test body would be gone
  // when TearDown destroys services still registered.
  Log log;
};

TEST_F(RegistryOwnershipTest, InstanceIsOneRegistryWhoseGettersStartEmpty) {
  boost::shared_ptr<TraderCenter> first = TraderCenter::instance();
  // Stops the test here on a null pointer, because the lines below dereference it.
  ASSERT_TRUE(first);
  EXPECT_EQ(first, TraderCenter::instance());
  EXPECT_FALSE(first->getDataCenter());
  EXPECT_FALSE(first->getCreatorCenter());
  EXPECT_FALSE(first->getTaskCenter());
  EXPECT_FALSE(first->getPrimitive());
  EXPECT_FALSE(first->getCalculator());
  EXPECT_FALSE(first->getAccountStatCalc());
}

TEST_F(RegistryOwnershipTest, ReplacingASoleOwnedServiceDestroysItDuringTheSetter) {
  boost::shared_ptr<TraderCenter> registry = TraderCenter::instance();
  registry->setDataCenter(boost::make_shared<Logged<NullDataCenter>>(log, "old"));
  auto replacement = boost::make_shared<Logged<NullDataCenter>>(log, "new");

  // The old service had the registry as its sole owner, so its name is in the log as soon as the
  // setter returns.
  registry->setDataCenter(replacement);
  EXPECT_EQ(log, Log{"old"});
  EXPECT_EQ(registry->getDataCenter(), replacement);

  registry->setDataCenter({});
  EXPECT_FALSE(registry->getDataCenter());
  EXPECT_EQ(log, Log{"old"}) << "the test still holds the replacement";
}

TEST_F(RegistryOwnershipTest, SettingTheHeldPointerAgainChangesNothing) {
  boost::shared_ptr<TraderCenter> registry = TraderCenter::instance();
  auto gateway = boost::make_shared<Logged<IPrimitive>>(log, "gateway");
  registry->setPrimitive(gateway);
  // Taken after registration, so the registry's share is already in the count. A higher count
  // later would mean a leaked reference, a lower one a reference dropped too often.
  const long owners = gateway.use_count();

  registry->setPrimitive(registry->getPrimitive());
  registry->setPrimitive(gateway);

  EXPECT_EQ(gateway.use_count(), owners);
  EXPECT_EQ(registry->getPrimitive(), gateway);
  EXPECT_TRUE(log.empty());
}

TEST_F(RegistryOwnershipTest, ServiceOutlivesRegistryEntryWhileAnotherOwnerHoldsIt) {
  boost::shared_ptr<TraderCenter> registry = TraderCenter::instance();
  registry->setCalculator(boost::make_shared<Logged<NullCalculator>>(log, "calculator"));
  boost::shared_ptr<ICalculator> kept = registry->getCalculator();

  registry->setCalculator({});
  EXPECT_TRUE(log.empty());
  // The last owner goes here, and only now may the name appear.
  kept.reset();
  EXPECT_EQ(log, Log{"calculator"});
}

TEST_F(RegistryOwnershipTest, CopySharesTheServicesButIsASeparateRegistry) {
  boost::shared_ptr<TraderCenter> shared = TraderCenter::instance();
  registerAllLogged(*shared, log);

  TraderCenter copy(*shared);
  EXPECT_EQ(copy.getDataCenter(), shared->getDataCenter());
  EXPECT_EQ(copy.getCreatorCenter(), shared->getCreatorCenter());
  EXPECT_EQ(copy.getTaskCenter(), shared->getTaskCenter());
  EXPECT_EQ(copy.getPrimitive(), shared->getPrimitive());
  EXPECT_EQ(copy.getCalculator(), shared->getCalculator());
  EXPECT_EQ(copy.getAccountStatCalc(), shared->getAccountStatCalc());

  // From here the logged primitive belongs to the shared registry alone, which is why clearing
  // that registry below destroys it and nothing else.
  copy.setPrimitive(boost::make_shared<IPrimitive>());
  EXPECT_NE(copy.getPrimitive(), shared->getPrimitive());
  EXPECT_NE(TraderCenter::instance().get(), &copy);

  clear(*shared);
  EXPECT_EQ(log, Log{"primitive"}) << "the copy still owns the other five";
}

TEST_F(RegistryOwnershipTest, DestroyingTheLastOwnerReleasesInReverseMemberOrder) {
  {
    // Copying the emptied shared registry gives a fresh one whose lifetime ends with this block,
    // so the log can be read after its destruction.
    TraderCenter registry(*TraderCenter::instance());
    registerAllLogged(registry, log);
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, kReverseMemberOrder);
}

TEST_F(RegistryOwnershipTest, AssignmentReplacesInMemberOrder) {
  TraderCenter target(*TraderCenter::instance());
  registerAllLogged(target, log);
  const TraderCenter emptySource(*TraderCenter::instance());

  // Each pointer is overwritten in turn. An assignment done by copy and swap would release the old
  // services in reverse order and fail the next check.
  target = emptySource;
  EXPECT_EQ(log, kMemberOrder);
  EXPECT_FALSE(target.getDataCenter());
  EXPECT_FALSE(target.getAccountStatCalc());
}

TEST_F(RegistryOwnershipTest, SelfAssignmentKeepsEveryService) {
  TraderCenter registry(*TraderCenter::instance());
  registerAllLogged(registry, log);
  TraderCenter& alias = registry;

  // Going through the alias makes a real self-assignment without the warning some compilers give
  // for the plain form. An assignment that cleared its members first would destroy the services
  // here.
  registry = alias;
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(registry.getPrimitive());
}

}  // namespace
}  // namespace ttservice
