#ifndef TTSERVICE_SRC_REGISTRY_REGISTERED_SERVICES_H_
#define TTSERVICE_SRC_REGISTRY_REGISTERED_SERVICES_H_

namespace ttservice {

class IDataCenter;
class IPrimitive;

// The services of the shared registry as the library's rule calls reach
// them: borrowed, not copied. A copy of a shared pointer that every thread
// copies is an atomic write to one reference count that all cores fight
// over. Borrowing is sound because of the registry's contract: services are
// registered at single-threaded start-up and only read afterwards, so the
// registry's own reference keeps each one alive while a rule call uses it.
//
// Each answer is null when no such service is registered; like
// TraderCenter::instance(), the first call creates the shared registry.
class RegisteredServices {
 public:
  static IDataCenter* dataCenter();
  static IPrimitive* primitive();
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_REGISTRY_REGISTERED_SERVICES_H_
