#ifndef TTDATACENTER_FIXED_CLOCK_PRIMITIVE_H_
#define TTDATACENTER_FIXED_CLOCK_PRIMITIVE_H_

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

#include "ttservice/i_primitive.h"

namespace ttservice {

// A gateway that answers nothing but the time: getCurrentTime gives the fixed
// time while one is set and the system clock otherwise. For tests, and for
// tools that evaluate the rules as of a given day.
class __attribute__((visibility("default"))) FixedClockPrimitive : public IPrimitive {
 public:
  // Unlike the interface, virtual: a module may own its service through a
  // pointer to this class.
  virtual ~FixedClockPrimitive() = default;

  // Seconds since 1970-01-01 00:00:00 UTC: the fixed time, or the system clock.
  std::int64_t getCurrentTime() const override;

  // Fixes the time this gateway answers; std::nullopt returns to the clock.
  // Safe while other threads read the time.
  void setFixedTime(std::optional<std::int64_t> secondsSinceEpoch);

 private:
  static constexpr std::int64_t kNotFixed = std::numeric_limits<std::int64_t>::min();
  std::atomic<std::int64_t> fixed_{kNotFixed};
};

}  // namespace ttservice

#endif  // TTDATACENTER_FIXED_CLOCK_PRIMITIVE_H_
