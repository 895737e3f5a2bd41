#include "ttservice/trading_phase.h"

#include <iterator>

namespace ttservice {
namespace {

// In the order of TradingPhase.
const char* const kPhaseNames[] = {
    "unknown",
    "closed",
    "opening call auction",
    "opening call auction (no cancellations)",
    "opening call auction matching",
    "pre-open",
    "continuous auction",
    "break",
    "closing call auction",
    "after-hours fixed-price trading",
    "night session",
};

const char* const kStandingNames[] = {"known", "provisional", "outside", "assumed", "unknown"};

}  // namespace

const char* tradingPhaseName(TradingPhase phase) {
  const auto index = static_cast<std::size_t>(phase);
  return index < std::size(kPhaseNames) ? kPhaseNames[index] : "unknown";
}

std::optional<TradingPhase> tradingPhaseNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kPhaseNames); ++i)
    if (name == kPhaseNames[i]) return static_cast<TradingPhase>(i);
  return std::nullopt;
}

const char* hoursStandingName(HoursStanding standing) {
  const auto index = static_cast<std::size_t>(standing);
  return index < std::size(kStandingNames) ? kStandingNames[index] : "unknown";
}

}  // namespace ttservice
