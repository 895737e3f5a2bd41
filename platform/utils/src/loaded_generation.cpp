#include "ttutils/loaded_generation.h"

#include <utility>

namespace ttservice {
namespace {

Published<LoadedGeneration>& generation() {
  // Never destroyed: readers may run while the process exits.
  static auto* const published = new Published<LoadedGeneration>(std::make_shared<const LoadedGeneration>());
  return *published;
}

}  // namespace

const Published<LoadedGeneration>& loadedGeneration() { return generation(); }

GenerationPublisher::GenerationPublisher() : record_(published_detail::newRetired()) {}

GenerationPublisher::~GenerationPublisher() { delete record_; }

void GenerationPublisher::publish(std::shared_ptr<const LoadedGeneration> next) noexcept {
  // A generation may hold hundreds of megabytes: no reader that happens to
  // let go of the old one last pays for freeing it.
  generation().publishFreeingAwayFromReaders(std::move(next), std::exchange(record_, nullptr));
}

}  // namespace ttservice
