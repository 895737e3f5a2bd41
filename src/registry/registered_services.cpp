/*
 * Keeps two views of the shared registry in step: the members of the TraderCenter, touched under
 * one writer mutex, and an immutable snapshot that readers pin without it. A writer locks, changes
 * the members, builds a fresh snapshot from them and publishes it before unlocking, so snapshots
 * appear in the order of the changes. Both replace and assign let go of the old services after the
 * unlock. Work that involves no shared registry takes the same paths without lock or publish.
 */
#include "registry/registered_services.h"

#include <memory>
#include <mutex>
#include <utility>

#include "registry/registry_slot.h"
#include "ttservice/i_data_center.h"
#include "ttservice/instrument_detail_lender.h"
#include "ttservice/trader_center.h"

namespace ttservice {
namespace {

// Never destroyed: code running late in process exit still finds them.
struct Publication {
  std::mutex writer;
  // Starts with an empty snapshot, so a reader that comes before the first publish finds null
  // services, not a null snapshot.
  Published<ServiceSnapshot> services{std::make_shared<const ServiceSnapshot>()};
};

Publication& publication() {
  static Publication* const thePublication = new Publication;
  return *thePublication;
}

// Takes the writer lock when `registry` is the shared one.
std::unique_lock<std::mutex> lockIfShared(const TraderCenter& a, const TraderCenter& b) {
  if (RegisteredServices::isShared(a) || RegisteredServices::isShared(b)) {
    return std::unique_lock<std::mutex>(publication().writer);
  }
  // Owns no mutex, so owns_lock() is false, which replace takes to mean that there is nothing to
  // publish.
  return std::unique_lock<std::mutex>();
}

}  // namespace

RegisteredServices::Pin RegisteredServices::pinned() {
  sharedRegistry();  // creates the registry on the first call
  return publication().services.read();
}

bool RegisteredServices::isShared(const TraderCenter& registry) { return sharedRegistryIfAny() == &registry; }

// Reads the members without locking, so for the shared registry the caller must hold the writer
// lock. The raw detailLender stays valid because dataCenter in the same snapshot owns the object.
ServiceSnapshot RegisteredServices::snapshotOf(const TraderCenter& r) {
  return ServiceSnapshot{r.dataCenter,
                         r.creatorCenter,
                         r.taskCenter,
                         r.primitive,
                         r.calculator,
                         r.accountStatCalc,
                         dynamic_cast<InstrumentDetailLender*>(r.dataCenter.get())};
}

void RegisteredServices::publish(const TraderCenter& registry) {
  publication().services.publish(std::make_shared<const ServiceSnapshot>(snapshotOf(registry)));
}

// Takes the writer lock itself, and std::mutex is not recursive, so it must not be called with
// that lock held.
void RegisteredServices::publishEmpty() {
  std::lock_guard<std::mutex> lock(publication().writer);
  publication().services.publish(std::make_shared<const ServiceSnapshot>());
}

template <typename Service>
void RegisteredServices::replace(TraderCenter& registry, boost::shared_ptr<Service> TraderCenter::*member,
                                 boost::shared_ptr<Service> service) {
  std::unique_lock<std::mutex> lock = lockIfShared(registry, registry);
  if (registry.*member == service) return;
  (registry.*member).swap(service);
  // `service` still holds the replaced object, so dropping the previous snapshot here cannot run
  // its destructor under the lock.
  if (lock.owns_lock()) publish(registry);
  lock = std::unique_lock<std::mutex>();
  // `service` now holds the old one, released here: destroyed now if no
  // other owner, no reader's snapshot included, holds it.
}

// The template's body is in this source file, so each service type needs an instantiation here for
// other files to link.
template void RegisteredServices::replace(TraderCenter&, boost::shared_ptr<IDataCenter> TraderCenter::*,
                                          boost::shared_ptr<IDataCenter>);
template void RegisteredServices::replace(TraderCenter&, boost::shared_ptr<ICreatorCenter> TraderCenter::*,
                                          boost::shared_ptr<ICreatorCenter>);
template void RegisteredServices::replace(TraderCenter&, boost::shared_ptr<ITaskCenter> TraderCenter::*,
                                          boost::shared_ptr<ITaskCenter>);
template void RegisteredServices::replace(TraderCenter&, boost::shared_ptr<IPrimitive> TraderCenter::*,
                                          boost::shared_ptr<IPrimitive>);
template void RegisteredServices::replace(TraderCenter&, boost::shared_ptr<ICalculator> TraderCenter::*,
                                          boost::shared_ptr<ICalculator>);
template void RegisteredServices::replace(TraderCenter&, boost::shared_ptr<IAccountStatCalculator> TraderCenter::*,
                                          boost::shared_ptr<IAccountStatCalculator>);

void RegisteredServices::copy(const TraderCenter& from, TraderCenter& to) {
  std::unique_lock<std::mutex> lock = lockIfShared(from, from);
  to.dataCenter = from.dataCenter;
  to.creatorCenter = from.creatorCenter;
  to.taskCenter = from.taskCenter;
  to.primitive = from.primitive;
  to.calculator = from.calculator;
  to.accountStatCalc = from.accountStatCalc;
}

void RegisteredServices::assign(const TraderCenter& from, TraderCenter& to) {
  if (&from == &to) return;
  // The old services are kept aside and released after the publish, in
  // member order, so that each one whose last owner the registry was goes
  // in that order.
  ServiceSnapshot old;
  {
    std::unique_lock<std::mutex> lock = lockIfShared(from, to);
    old = snapshotOf(to);
    to.dataCenter = from.dataCenter;
    to.creatorCenter = from.creatorCenter;
    to.taskCenter = from.taskCenter;
    to.primitive = from.primitive;
    to.calculator = from.calculator;
    to.accountStatCalc = from.accountStatCalc;
    // Tests `to` and not the lock: copying out of the shared registry locks too, but changes
    // nothing its readers see.
    if (isShared(to)) publish(to);
  }
  // Left to its destructor, `old` would release its members in reverse, accountStatCalc first.
  old.dataCenter.reset();
  old.creatorCenter.reset();
  old.taskCenter.reset();
  old.primitive.reset();
  old.calculator.reset();
  old.accountStatCalc.reset();
}

}  // namespace ttservice
