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
#include <iterator>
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

// One instrument's answers over the Beijing days its moments fall in, as
// segments of one answer each, each day tabled when a moment first falls in
// it; `Map` turns a PhaseAnswer into the column's value and says whether
// that row's answer is missing (Map::of(answer) -> {value, hole}).
template <class Map>
class PhaseSegments {
  // A day's segments after its first, by their first second of the day (the rest kNoBound).
  static constexpr int kMaxBounds = 16;
  static constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::max();
  static constexpr std::uint32_t kUntabled = std::numeric_limits<std::uint32_t>::max();
  struct Day {
    std::int32_t bounds[kMaxBounds];
    std::uint32_t first = kUntabled;  // its first segment
  };

 public:
  using Out = decltype(Map::of(PhaseAnswer{}).value);
  static constexpr std::size_t kNoSegment = static_cast<std::size_t>(-1);

  // At most `maxDays` days are tabled (and four times as many spanned);
  // beyond them, or on a day with a phase of no known bounds, answer() stops.
  PhaseSegments(const Venues& venues, const Listing& listing, std::size_t maxDays)
      : venues_(venues), listing_(listing), maxDays_(maxDays) {
    pushSegment(1, 0, Map::of(PhaseAnswer{}), HoursStanding::kKnown);  // matches no moment: the first hint
  }

  // Answers the rows [begin, end) of `moments` (a MomentColumn::Reader)
  // into `answers`; `rare(row, segment)` for a row whose segment has a hole
  // or a standing other than known, and with kNoSegment for a NaT. Returns
  // the first row it could not answer (end when it answered all).
  template <class Moments, class Rare>
  std::size_t answer(std::size_t begin, std::size_t end, Moments moments, Out* answers, Rare rare) {
    // Moments in time order mostly fall in the segment of the row before;
    // shuffled ones would mispredict that test, so a block where the row
    // before's segment rarely held skips it in the next.
    const std::size_t done = trusted_ ? answerFrom<true>(begin, end, moments, answers, rare)
                                      : answerFrom<false>(begin, end, moments, answers, rare);
    trusted_ = 4 * looked_ < end - begin;
    return done;
  }

  bool hole(std::size_t segment) const { return holes_[segment] != 0; }
  HoursStanding standing(std::size_t segment) const { return standings_[segment]; }

 private:
  template <bool kTryHint, class Moments, class Rare>
  std::size_t answerFrom(std::size_t begin, std::size_t end, Moments moments, Out* answers, Rare rare) {
    // Locals, so that the writes to `answers` (a char type may alias anything) do not reload them.
    const std::int64_t *from = from_.data(), *to = to_.data();
    const Day* days = days_.data();
    const auto* values = values_.data();
    const std::uint8_t* marks = marks_.data();
    std::int64_t origin = origin_;
    std::uint64_t spanned = days_.size();
    std::size_t hint = hint_, looked = 0;
    for (std::size_t row = begin; row < end; ++row) {
      const std::int64_t moment = moments.at(row);
      if (moment == kNaT) {
        rare(row, kNoSegment);
        continue;
      }
      if (!kTryHint || !(moment >= from[hint] && moment < to[hint])) {
        ++looked;
        const std::int64_t index = (moment - origin) / kSecondsPerDay - (moment < origin ? 1 : 0);
        if (moment < origin || static_cast<std::uint64_t>(index) >= spanned ||
            days[static_cast<std::size_t>(index)].first == kUntabled) {
          if (!tableDayOf(moment)) return hint_ = hint, looked_ = looked, row;
          from = from_.data(), to = to_.data(), days = days_.data(), values = values_.data();
          marks = marks_.data(), origin = origin_, spanned = days_.size();
        }
        hint = find(days, origin, moment);
      }
      answers[row] = values[hint];
      if (marks[hint] != 0) rare(row, hint);
    }
    hint_ = hint;
    looked_ = kTryHint ? looked : end - begin;
    return end;
  }

  // The segment of `moment`, inside a tabled day.
  static std::size_t find(const Day* days, std::int64_t origin, std::int64_t moment) {
    const std::int64_t offset = moment - origin;
    const std::int64_t index = offset / kSecondsPerDay;
    const Day& day = days[static_cast<std::size_t>(index)];
    const std::int32_t second = static_cast<std::int32_t>(offset - index * kSecondsPerDay);
    std::uint32_t later = 0;  // no branch to mispredict on shuffled moments
    for (const std::int32_t bound : day.bounds) later += bound <= second ? 1 : 0;
    return day.first + later;
  }

  // Tables the Beijing day of `moment`, spanning the days to it first.
  bool tableDayOf(std::int64_t moment) {
    if (moment < -kFarMoment || moment > kFarMoment || tabled_ >= maxDays_) return false;
    const std::int64_t day = beijingDayStart(moment);
    if (days_.empty()) origin_ = day;
    if (day < origin_) {
      const auto before = static_cast<std::size_t>((origin_ - day) / kSecondsPerDay);
      if (days_.size() + before > 4 * maxDays_) return false;
      days_.insert(days_.begin(), before, Day{});
      origin_ = day;
    }
    const auto index = static_cast<std::size_t>((day - origin_) / kSecondsPerDay);
    if (index >= 4 * maxDays_) return false;
    if (index >= days_.size()) days_.resize(index + 1);
    ++tabled_;
    return tableDay(day, days_[index]);
  }

  bool tableDay(std::int64_t day, Day& table) {
    const std::int64_t dayEnd = day + kSecondsPerDay;
    std::fill(std::begin(table.bounds), std::end(table.bounds), kNoBound);
    const auto first = static_cast<std::uint32_t>(from_.size());
    for (std::int64_t moment = day; moment < dayEnd;) {
      const PhaseAnswer answer = venues_.phase(listing_, moment);
      if (answer.start == kNoMoment || answer.end == kNoMoment || answer.end <= moment) return false;
      const std::size_t later = from_.size() - first;
      if (later > kMaxBounds || from_.size() >= kUntabled) return false;
      if (later > 0) table.bounds[later - 1] = static_cast<std::int32_t>(moment - day);
      const std::int64_t segmentEnd = std::min(answer.end, dayEnd);
      pushSegment(moment, segmentEnd, Map::of(answer), answer.standing);
      moment = segmentEnd;
    }
    table.first = first;  // only now: a day left half-tabled stays untabled
    return true;
  }

  template <class Mapped>
  void pushSegment(std::int64_t from, std::int64_t to, const Mapped& mapped, HoursStanding standing) {
    from_.push_back(from);
    to_.push_back(to);
    values_.push_back(mapped.value);
    holes_.push_back(mapped.hole ? 1 : 0);
    standings_.push_back(standing);
    marks_.push_back(mapped.hole || standing != HoursStanding::kKnown ? 1 : 0);
  }

  const Venues& venues_;
  const Listing& listing_;
  const std::size_t maxDays_;
  std::size_t tabled_ = 0;
  std::int64_t origin_ = 0;         // the first second of days_[0]
  std::vector<Day> days_;           // every day from origin_ to the last tabled
  std::vector<std::int64_t> from_;  // each segment's first second
  std::vector<std::int64_t> to_;    // the first second after it
  std::vector<std::conditional_t<std::is_same_v<Out, bool>, std::uint8_t, Out>> values_;  // no vector<bool>
  std::vector<std::uint8_t> holes_;
  std::vector<HoursStanding> standings_;
  std::vector<std::uint8_t> marks_;  // a hole or a standing other than known
  std::size_t hint_ = 0;             // the segment of the last row answered
  std::size_t looked_ = 0;           // the rows of the last block that looked into their day
  bool trusted_ = true;              // whether the next block tries the row before's segment first
};

}  // namespace python_module
}  // namespace ttservice

#endif  // TTSERVICE_BINDINGS_PYTHON_MODULE_PHASE_SEGMENTS_H_
