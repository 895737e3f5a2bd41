#include "ttservice/trader_center.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "registry/registered_services.h"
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
  // The object `registry` points to, for the setters' question whether
  // they change the shared registry.
  std::atomic<const TraderCenter*> object{nullptr};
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
    // Readers' snapshots let go first, so that the registry is the last
    // owner of its services again and releases them in its order.
    RegisteredServices::publishEmpty();
    doomed.swap(s.registry);
    s.object.store(nullptr, std::memory_order_release);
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
      s.object.store(s.registry.get(), std::memory_order_release);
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

const TraderCenter* sharedRegistryIfAny() noexcept { return slot().object.load(std::memory_order_acquire); }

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
TraderCenter::TraderCenter(const TraderCenter& other) { RegisteredServices::copy(other, *this); }
// Member-wise, in declaration order; see RegisteredServices::assign.
TraderCenter& TraderCenter::operator=(const TraderCenter& other) {
  RegisteredServices::assign(other, *this);
  return *this;
}
// Members are destroyed in reverse declaration order.
TraderCenter::~TraderCenter() = default;

// The shared registry answers from the published snapshot, which its
// setters keep equal to its members; a copy answers from its own members.
boost::shared_ptr<IDataCenter> TraderCenter::getDataCenter() const {
  return RegisteredServices::isShared(*this) ? RegisteredServices::pinned()->dataCenter : dataCenter;
}
boost::shared_ptr<ICreatorCenter> TraderCenter::getCreatorCenter() const {
  return RegisteredServices::isShared(*this) ? RegisteredServices::pinned()->creatorCenter : creatorCenter;
}
boost::shared_ptr<ITaskCenter> TraderCenter::getTaskCenter() const {
  return RegisteredServices::isShared(*this) ? RegisteredServices::pinned()->taskCenter : taskCenter;
}
boost::shared_ptr<IPrimitive> TraderCenter::getPrimitive() const {
  return RegisteredServices::isShared(*this) ? RegisteredServices::pinned()->primitive : primitive;
}
boost::shared_ptr<ICalculator> TraderCenter::getCalculator() const {
  return RegisteredServices::isShared(*this) ? RegisteredServices::pinned()->calculator : calculator;
}
boost::shared_ptr<IAccountStatCalculator> TraderCenter::getAccountStatCalc() const {
  return RegisteredServices::isShared(*this) ? RegisteredServices::pinned()->accountStatCalc : accountStatCalc;
}

void TraderCenter::setDataCenter(boost::shared_ptr<IDataCenter> p) {
  RegisteredServices::replace(*this, &TraderCenter::dataCenter, std::move(p));
}
void TraderCenter::setCreatorCenter(boost::shared_ptr<ICreatorCenter> p) {
  RegisteredServices::replace(*this, &TraderCenter::creatorCenter, std::move(p));
}
void TraderCenter::setTaskCenter(boost::shared_ptr<ITaskCenter> p) {
  RegisteredServices::replace(*this, &TraderCenter::taskCenter, std::move(p));
}
void TraderCenter::setPrimitive(boost::shared_ptr<IPrimitive> p) {
  RegisteredServices::replace(*this, &TraderCenter::primitive, std::move(p));
}
void TraderCenter::setCalculator(boost::shared_ptr<ICalculator> p) {
  RegisteredServices::replace(*this, &TraderCenter::calculator, std::move(p));
}
void TraderCenter::setAccountStatCalc(boost::shared_ptr<IAccountStatCalculator> p) {
  RegisteredServices::replace(*this, &TraderCenter::accountStatCalc, std::move(p));
}

}  // namespace ttservice
