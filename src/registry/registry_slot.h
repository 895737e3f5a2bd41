#ifndef TTSERVICE_SRC_REGISTRY_REGISTRY_SLOT_H_
#define TTSERVICE_SRC_REGISTRY_REGISTRY_SLOT_H_

#include <boost/shared_ptr.hpp>

namespace ttservice {

class TraderCenter;
class IPrimitive;

// The shared registry if it exists now, else empty. Unlike
// TraderCenter::instance() it never creates one, so destructors may call it
// late in process exit without allocating or throwing.
boost::shared_ptr<TraderCenter> existingRegistry() noexcept;

// The shared registry, created first if none exists (as instance() does,
// throwing what its creation throws), handed out without copying the static
// pointer: one acquire-load, no reference count touched.
TraderCenter& sharedRegistry();

// The shared registry object if it exists now, else null; never creates one.
const TraderCenter* sharedRegistryIfAny() noexcept;

// The primitive of the existing registry, or empty.
boost::shared_ptr<IPrimitive> registeredPrimitiveIfAny() noexcept;

}  // namespace ttservice

#endif  // TTSERVICE_SRC_REGISTRY_REGISTRY_SLOT_H_
