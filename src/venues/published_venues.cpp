// The venues the library's own questions read, and its clock.
#include <cstdint>
#include <utility>

#include "registry/registered_services.h"
#include "ttservice/i_primitive.h"
#include "ttservice/venues.h"
#include "ttutils/clock.h"

namespace ttservice {
namespace {

OwnOrLoaded<Venues>& published() {
  // Never destroyed: questions may be asked late in exit.
  static auto* const venues = new OwnOrLoaded<Venues>(Venues::empty(), LoadedGeneration::kVenues);
  return *venues;
}

}  // namespace

void publishVenues(std::shared_ptr<const Venues> venues) {
  published().publish(venues ? std::move(venues) : Venues::empty());
}

void followLoadedVenues() noexcept { published().follow(); }

const OwnOrLoaded<Venues>& publishedVenues() { return published(); }

std::shared_ptr<const Venues> currentVenues() { return published().current(); }

std::int64_t currentMoment() {
  const RegisteredServices::Pin services = RegisteredServices::pinned();
  const IPrimitive* primitive = services->primitive.get();
  return primitive != nullptr ? primitive->getCurrentTime() : static_cast<std::int64_t>(utils::getTime());
}

}  // namespace ttservice
