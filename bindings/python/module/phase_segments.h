#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_PHASE_SEGMENTS_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_PHASE_SEGMENTS_H_

// Answers kept for the moments they hold for, so that a column of moments
// asks the venues far less often than once a row. A phase answer holds for
// its phase's span within one Beijing day: a closed span's trade date and
// standing follow the day the moment lies in, a phase's do not change
// inside it. A next open or close holds from the moment asked up to it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "ttservice/trading_phase.h"
#include "ttservice/venues.h"

namespace ttservice {
namespace python_module {

// The first second of the Beijing day `moment` lies in.
inline std::int64_t beijingDayStart(std::int64_t moment) {
  const std::int64_t local = moment + kBeijingOffsetSeconds;
  std::int64_t day = local / kSecondsPerDay;
  if (local % kSecondsPerDay < 0) --day;
  return day * kSecondsPerDay - kBeijingOffsetSeconds;
}

// Moments this far from 1970 are asked one by one: no day arithmetic near the ends of int64.
constexpr std::int64_t kFarMoment = std::numeric_limits<std::int64_t>::max() / 4;

// The phase answer of the row before, for the moments it holds for.
class PhaseMemo {
 public:
  const PhaseAnswer& at(const Venues& venues, const Listing& listing, std::int64_t moment, bool& asked) {
    asked = !(moment >= from_ && moment < to_);
    if (!asked) return answer_;
    answer_ = venues.phase(listing, moment);
    forget();
    if (answer_.start == kNoMoment || answer_.end == kNoMoment || moment > kFarMoment || moment < -kFarMoment)
      return answer_;
    const std::int64_t dayStart = beijingDayStart(moment);
    from_ = std::max(answer_.start, dayStart);
    to_ = std::min(answer_.end, dayStart + kSecondsPerDay);
    return answer_;
  }
  void forget() { from_ = 1, to_ = 0; }

 private:
  std::int64_t from_ = 1, to_ = 0;
  PhaseAnswer answer_;
};

// The next open or close of the row before, for the moments from that row's up to it.
class NextMemo {
 public:
  template <MomentAnswer (Venues::*Next)(const Listing&, std::int64_t) const>
  const MomentAnswer& at(const Venues& venues, const Listing& listing, std::int64_t moment, bool& asked) {
    asked = !(moment >= from_ && answer_.moment != kNoMoment && moment <= answer_.moment);
    if (!asked) return answer_;
    answer_ = (venues.*Next)(listing, moment);
    from_ = moment;
    return answer_;
  }
  void forget() { from_ = 1, answer_ = MomentAnswer{}; }

 private:
  std::int64_t from_ = 1;
  MomentAnswer answer_;
};

// One instrument's answers over whole Beijing days, as contiguous segments
// of one answer each; `Map` turns a PhaseAnswer into the column's value and
// says whether that row's answer is missing (Map::of(answer) -> {value, hole}).
template <class Map>
class PhaseSegments {
 public:
  using Out = decltype(Map::of(PhaseAnswer{}).value);

  // Tables the days from `first`'s to `last`'s; false (and nothing tabled)
  // when a phase there has no known bounds or the days are too many.
  bool build(const Venues& venues, const Listing& listing, std::int64_t first, std::int64_t last,
             std::size_t maxDays) {
    if (first < -kFarMoment || last > kFarMoment) return false;
    origin_ = beijingDayStart(first);
    const std::int64_t end = beijingDayStart(last) + kSecondsPerDay;
    if (static_cast<std::uint64_t>((end - origin_) / kSecondsPerDay) > maxDays) return false;
    for (std::int64_t day = origin_; day < end; day += kSecondsPerDay) {
      dayFirst_.push_back(from_.size());
      if (!tableDay(venues, listing, day)) return false;
    }
    from_.push_back(end);
    return true;
  }

  // The segment of `moment` (inside the tabled days), looked for from `hint` first.
  std::size_t find(std::int64_t moment, std::size_t hint) const {
    if (moment >= from_[hint] && moment < from_[hint + 1]) return hint;
    std::size_t segment = dayFirst_[static_cast<std::size_t>((moment - origin_) / kSecondsPerDay)];
    while (from_[segment + 1] <= moment) ++segment;
    return segment;
  }
  Out value(std::size_t segment) const { return values_[segment]; }
  bool hole(std::size_t segment) const { return holes_[segment] != 0; }
  HoursStanding standing(std::size_t segment) const { return standings_[segment]; }

 private:
  bool tableDay(const Venues& venues, const Listing& listing, std::int64_t day) {
    const std::int64_t dayEnd = day + kSecondsPerDay;
    for (std::int64_t moment = day; moment < dayEnd;) {
      const PhaseAnswer answer = venues.phase(listing, moment);
      if (answer.start == kNoMoment || answer.end == kNoMoment || answer.end <= moment) return false;
      const auto mapped = Map::of(answer);
      from_.push_back(moment);
      values_.push_back(mapped.value);
      holes_.push_back(mapped.hole ? 1 : 0);
      standings_.push_back(answer.standing);
      moment = std::min(answer.end, dayEnd);
    }
    return true;
  }

  std::int64_t origin_ = 0;
  std::vector<std::int64_t> from_;  // each segment's first second, then the end of the last
  std::vector<std::size_t> dayFirst_;
  std::vector<std::conditional_t<std::is_same_v<Out, bool>, std::uint8_t, Out>> values_;  // no vector<bool>
  std::vector<std::uint8_t> holes_;
  std::vector<HoursStanding> standings_;
};

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_PHASE_SEGMENTS_H_
