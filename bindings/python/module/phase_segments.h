#ifndef TTSERVICE_BINDINGS_PYTHON_MODULE_PHASE_SEGMENTS_H_
#define TTSERVICE_BINDINGS_PYTHON_MODULE_PHASE_SEGMENTS_H_

// Answers kept for the moments they hold for, so that a column of moments
// asks the venues far less often than once a row. A phase answer holds for
// its phase's span within one Beijing day: a closed span's trade date and
// standing follow the day the moment lies in, a phase's do not change
// inside it. A next open or close holds from the moment asked up to it.

#include <algorithm>
#include <iterator>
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
  // A day's segments after its first, by their first second of the day (the rest kNoBound).
  static constexpr int kMaxBounds = 16;
  static constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::max();
  struct Day {
    std::int32_t bounds[kMaxBounds];
    std::uint32_t first;  // its first segment
  };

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
      if (!tableDay(venues, listing, day)) return false;
    }
    from_.push_back(end);
    return true;
  }

  // The segment of `moment`, inside the tabled days.
  static std::size_t find(const Day* days, std::int64_t origin, std::int64_t moment) {
    const std::int64_t offset = moment - origin;
    const std::int64_t index = offset / kSecondsPerDay;
    const Day& day = days[static_cast<std::size_t>(index)];
    const std::int32_t second = static_cast<std::int32_t>(offset - index * kSecondsPerDay);
    std::uint32_t later = 0;  // no branch to mispredict on shuffled moments
    for (const std::int32_t bound : day.bounds) later += bound <= second ? 1 : 0;
    return day.first + later;
  }
  // Answers the rows [begin, end) of `moments` (a MomentColumn::Reader, inside the
  // tabled days or NaT) into `answers`; `rare(row, segment)` for a row whose segment
  // has a hole or a standing other than known.
  template <class Moments, class Rare>
  void answer(std::size_t begin, std::size_t end, Moments moments, Out* answers, Rare rare) const {
    // Locals, so that the writes to `answers` (a char type may alias anything) do not reload them.
    const std::int64_t* from = from_.data();
    const Day* days = days_.data();
    const auto* values = values_.data();
    const std::uint8_t* marks = marks_.data();
    const std::int64_t origin = origin_;
    std::size_t hint = hint_;
    for (std::size_t row = begin; row < end; ++row) {
      const std::int64_t moment = moments.at(row);
      if (moment == kNaT) {
        rare(row, kNoSegment);
        continue;
      }
      if (!(moment >= from[hint] && moment < from[hint + 1])) hint = find(days, origin, moment);
      answers[row] = values[hint];
      if (marks[hint] != 0) rare(row, hint);
    }
    hint_ = hint;
  }
  static constexpr std::size_t kNoSegment = static_cast<std::size_t>(-1);
  bool hole(std::size_t segment) const { return holes_[segment] != 0; }
  HoursStanding standing(std::size_t segment) const { return standings_[segment]; }

 private:
  bool tableDay(const Venues& venues, const Listing& listing, std::int64_t day) {
    const std::int64_t dayEnd = day + kSecondsPerDay;
    Day& table = days_.emplace_back();
    std::fill(std::begin(table.bounds), std::end(table.bounds), kNoBound);
    table.first = static_cast<std::uint32_t>(from_.size());
    for (std::int64_t moment = day; moment < dayEnd;) {
      const PhaseAnswer answer = venues.phase(listing, moment);
      if (answer.start == kNoMoment || answer.end == kNoMoment || answer.end <= moment) return false;
      const std::size_t later = from_.size() - table.first;
      if (later > kMaxBounds || from_.size() >= std::numeric_limits<std::uint32_t>::max()) return false;
      if (later > 0) table.bounds[later - 1] = static_cast<std::int32_t>(moment - day);
      const auto mapped = Map::of(answer);
      from_.push_back(moment);
      values_.push_back(mapped.value);
      holes_.push_back(mapped.hole ? 1 : 0);
      standings_.push_back(answer.standing);
      marks_.push_back(mapped.hole || answer.standing != HoursStanding::kKnown ? 1 : 0);
      moment = std::min(answer.end, dayEnd);
    }
    return true;
  }

  std::int64_t origin_ = 0;
  std::vector<std::int64_t> from_;  // each segment's first second, then the end of the last
  std::vector<Day> days_;
  std::vector<std::conditional_t<std::is_same_v<Out, bool>, std::uint8_t, Out>> values_;  // no vector<bool>
  std::vector<std::uint8_t> holes_;
  std::vector<HoursStanding> standings_;
  std::vector<std::uint8_t> marks_;  // a hole or a standing other than known
  mutable std::size_t hint_ = 0;      // the segment of the last row answered
};

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_PHASE_SEGMENTS_H_
