#include "registry/registered_services.h"

#include "registry/registry_slot.h"
#include "ttservice/trader_center.h"

namespace ttservice {

IDataCenter* RegisteredServices::dataCenter() { return sharedRegistry().dataCenter.get(); }

IPrimitive* RegisteredServices::primitive() { return sharedRegistry().primitive.get(); }

}  // namespace ttservice
