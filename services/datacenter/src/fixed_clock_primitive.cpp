/*
 * Answers a fixed time while one is set and the base class's clock otherwise; the atomic lets
 * threads read while another sets it.
 */
#include "ttdatacenter/fixed_clock_primitive.h"

namespace ttservice {

std::int64_t FixedClockPrimitive::getCurrentTime() const {
  const std::int64_t fixed = fixed_.load(std::memory_order_relaxed);
  return fixed != kNotFixed ? fixed : IPrimitive::getCurrentTime();
}

void FixedClockPrimitive::setFixedTime(std::optional<std::int64_t> secondsSinceEpoch) {
  fixed_.store(secondsSinceEpoch ? *secondsSinceEpoch : kNotFixed, std::memory_order_relaxed);
}

}  // namespace ttservice
