#include "ttservice/trader_center.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "registry/registry_slot.h"

namespace ttservice {

namespace {

// Where the shared registry lives. Allocated once and never destroyed, so
// that code running late in process exit still finds a valid (if emptied)
// slot rather than a destroyed static.
struct RegistrySlot {
  std::mutex creation;
  // The once-flag: set only after a registry was created successfully, so a
  // creation that throws leaves it clear and the next call retries.
  std::atomic<bool> created{false};
  bool exitHookInstalled = false;
  boost::shared_ptr<TraderCenter> registry;
};

RegistrySlot& slot() {
  static RegistrySlot* const theSlot = new RegistrySlot;
  return *theSlot;
}

// Drops the slot's reference at process exit (or when the library is
// unloaded); the registry goes when its last copy does.
void releaseAtExit() {
  RegistrySlot& s = slot();
  boost::shared_ptr<TraderCenter> doomed;
  {
    std::lock_guard<std::mutex> lock(s.creation);
    doomed.swap(s.registry);
    s.created.store(false, std::memory_order_release);
  }
}

}  // namespace

boost::shared_ptr<TraderCenter> TraderCenter::instance() {
  RegistrySlot& s = slot();
  if (!s.created.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> lock(s.creation);
    if (!s.created.load(std::memory_order_relaxed)) {
      s.registry = boost::shared_ptr<TraderCenter>(new TraderCenter());
      // Only the first registry is released at exit: one created by a late
      // caller during exit is empty and simply left to the process end.
      if (!s.exitHookInstalled) s.exitHookInstalled = std::atexit(&releaseAtExit) == 0;
      s.created.store(true, std::memory_order_release);
    }
  }
  return s.registry;
}

TraderCenter& sharedRegistry() {
  RegistrySlot& s = slot();
  if (!s.created.load(std::memory_order_acquire)) return *TraderCenter::instance();
  return *s.registry;
}

boost::shared_ptr<TraderCenter> existingRegistry() noexcept {
  RegistrySlot& s = slot();
  if (!s.created.load(std::memory_order_acquire)) return {};
  return s.registry;
}

boost::shared_ptr<IPrimitive> registeredPrimitiveIfAny() noexcept {
  boost::shared_ptr<TraderCenter> registry = existingRegistry();
  return registry ? registry->getPrimitive() : boost::shared_ptr<IPrimitive>();
}

TraderCenter::TraderCenter() = default;
TraderCenter::TraderCenter(const TraderCenter& other) = default;
// Member-wise assignment runs in declaration order, each member releasing
// its old service as a setter does.
TraderCenter& TraderCenter::operator=(const TraderCenter& other) = default;
// Members are destroyed in reverse declaration order.
TraderCenter::~TraderCenter() = default;

boost::shared_ptr<IDataCenter> TraderCenter::getDataCenter() const { return dataCenter; }
boost::shared_ptr<ICreatorCenter> TraderCenter::getCreatorCenter() const { return creatorCenter; }
boost::shared_ptr<ITaskCenter> TraderCenter::getTaskCenter() const { return taskCenter; }
boost::shared_ptr<IPrimitive> TraderCenter::getPrimitive() const { return primitive; }
boost::shared_ptr<ICalculator> TraderCenter::getCalculator() const { return calculator; }
boost::shared_ptr<IAccountStatCalculator> TraderCenter::getAccountStatCalc() const { return accountStatCalc; }

void TraderCenter::setDataCenter(boost::shared_ptr<IDataCenter> p) { dataCenter = std::move(p); }
void TraderCenter::setCreatorCenter(boost::shared_ptr<ICreatorCenter> p) { creatorCenter = std::move(p); }
void TraderCenter::setTaskCenter(boost::shared_ptr<ITaskCenter> p) { taskCenter = std::move(p); }
void TraderCenter::setPrimitive(boost::shared_ptr<IPrimitive> p) { primitive = std::move(p); }
void TraderCenter::setCalculator(boost::shared_ptr<ICalculator> p) { calculator = std::move(p); }
void TraderCenter::setAccountStatCalc(boost::shared_ptr<IAccountStatCalculator> p) { accountStatCalc = std::move(p); }

}  // namespace ttservice
