#ifndef TTSERVICE_TRADER_CENTER_H_
#define TTSERVICE_TRADER_CENTER_H_

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"

namespace ttservice {

class IDataCenter;
class ICreatorCenter;
class ITaskCenter;
class IPrimitive;
class ICalculator;
class IAccountStatCalculator;

// The process-wide registry through which the client's modules find each
// other's services: one shared pointer per service kind, a getter and a
// setter each. Services are registered at start-up and mostly only read
// afterwards; a setter of the shared registry may still run beside readers:
// it publishes the new service, readers pick it up at their next call, and
// the old service lives until no reader holds it any more. The readers of
// the shared registry take no lock.
//
// The interfaces have no virtual destructor: hand a service over in a shared
// pointer created from the concrete object, so that the right destructor
// runs when the last owner lets go.
class TTSERVICE_EXPORT TraderCenter {
 public:
  // The shared registry, created on the first call. If creating it throws,
  // the next call tries again. It is released at process exit, destroying
  // the services it was the last owner of; a call after that answers a
  // fresh, empty registry.
  static boost::shared_ptr<TraderCenter> instance();

  // A copy holds the same services but is a separate registry: setting a
  // service on it does not reach the shared one.
  TraderCenter(const TraderCenter& other);
  // Replaces the six services in member order, data centre first.
  TraderCenter& operator=(const TraderCenter& other);
  // Releases the services in reverse member order: account-statistics
  // calculator, calculator, primitive, task centre, creator centre, data centre.
  ~TraderCenter();

  // Each getter answers the registered service, or an empty pointer.
  boost::shared_ptr<IDataCenter> getDataCenter() const;
  boost::shared_ptr<ICreatorCenter> getCreatorCenter() const;
  boost::shared_ptr<ITaskCenter> getTaskCenter() const;
  boost::shared_ptr<IPrimitive> getPrimitive() const;
  boost::shared_ptr<ICalculator> getCalculator() const;
  boost::shared_ptr<IAccountStatCalculator> getAccountStatCalc() const;

  // Each setter replaces the service; the old one loses the registry's
  // reference (and is destroyed now if that was its last, another thread's
  // rule call in progress counting as an owner). An empty pointer
  // clears the entry; setting the held pointer again changes nothing.
  void setDataCenter(boost::shared_ptr<IDataCenter> dataCenter);
  void setCreatorCenter(boost::shared_ptr<ICreatorCenter> creatorCenter);
  void setTaskCenter(boost::shared_ptr<ITaskCenter> taskCenter);
  void setPrimitive(boost::shared_ptr<IPrimitive> primitive);
  void setCalculator(boost::shared_ptr<ICalculator> calculator);
  void setAccountStatCalc(boost::shared_ptr<IAccountStatCalculator> accountStatCalc);

 private:
  // Keeps the shared registry's published snapshot equal to its members;
  // the library's own rule calls borrow the registered services through it,
  // without copying the shared pointers that every thread copies.
  friend class RegisteredServices;

  TraderCenter();

  // Declaration order is release order, reversed.
  boost::shared_ptr<IDataCenter> dataCenter;
  boost::shared_ptr<ICreatorCenter> creatorCenter;
  boost::shared_ptr<ITaskCenter> taskCenter;
  boost::shared_ptr<IPrimitive> primitive;
  boost::shared_ptr<ICalculator> calculator;
  boost::shared_ptr<IAccountStatCalculator> accountStatCalc;
};

}  // namespace ttservice

#endif  // TTSERVICE_TRADER_CENTER_H_
