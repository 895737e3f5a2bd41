#ifndef TTSERVICE_SRC_REGISTRY_REGISTERED_SERVICES_H_
#define TTSERVICE_SRC_REGISTRY_REGISTERED_SERVICES_H_

#include <boost/shared_ptr.hpp>

#include "ttutils/published.h"

namespace ttservice {

class TraderCenter;
class IDataCenter;
class ICreatorCenter;
class ITaskCenter;
class IPrimitive;
class ICalculator;
class IAccountStatCalculator;
class InstrumentDetailLender;

// The services of the shared registry as one immutable value.
struct ServiceSnapshot {
  boost::shared_ptr<IDataCenter> dataCenter;
  boost::shared_ptr<ICreatorCenter> creatorCenter;
  boost::shared_ptr<ITaskCenter> taskCenter;
  boost::shared_ptr<IPrimitive> primitive;
  boost::shared_ptr<ICalculator> calculator;
  boost::shared_ptr<IAccountStatCalculator> accountStatCalc;
  // The data centre again, when it also lends details (found once per
  // publish, so that a rule call needs no cast); null otherwise.
  InstrumentDetailLender* detailLender = nullptr;
};

// The services of the shared registry as readers reach them. Every change of
// the shared registry (a setter, an assignment, the release at exit)
// publishes a new snapshot of its six services; readers read the snapshot
// their thread holds, so a setter may replace a service while other threads
// use the old one: the old one lives until no reader holds it. The library's
// rule calls pin the snapshot for the call and borrow the services from it:
// no lock, no reference count touched. The registry's members themselves are
// read and written under one writer lock.
class RegisteredServices {
 public:
  using Pin = Published<ServiceSnapshot>::Pin;

  // The shared registry's services for as long as the Pin lives; like
  // TraderCenter::instance(), the first call creates the shared registry.
  static Pin pinned();

  // Whether `registry` is the shared one.
  static bool isShared(const TraderCenter& registry);

  // Replaces one member of `registry` as its setter does; for the shared
  // registry, under the writer lock, followed by a publish.
  template <typename Service>
  static void replace(TraderCenter& registry, boost::shared_ptr<Service> TraderCenter::*member,
                      boost::shared_ptr<Service> service);

  // The copy constructor's and the assignment's work, safe beside readers
  // and setters of the shared registry.
  static void copy(const TraderCenter& from, TraderCenter& to);
  static void assign(const TraderCenter& from, TraderCenter& to);

  // Publishes an empty snapshot: the registry's release at process exit.
  static void publishEmpty();

 private:
  static ServiceSnapshot snapshotOf(const TraderCenter& registry);
  static void publish(const TraderCenter& registry);
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_REGISTRY_REGISTERED_SERVICES_H_
