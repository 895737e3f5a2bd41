// The hours questions: the phases of a trade date (its night before
// included) laid out as moments, and a moment found among them.
#include <algorithm>
#include <utility>

#include "venues/venue_days.h"
#include "venues/venues_data.h"

namespace ttservice {
namespace {

// Trade dates a question looks through at most before it answers that no
// later phase is known (an open or a close lies within a day or two; a group
// whose rows are all "unknown" has none).
constexpr int kMaxTradeDates = 16;

struct Hours {
  const VenueHours& venue;
  const ScheduleGroup& group;
  VenueDays days;
};

Hours hoursOf(const Venues::Data& data, const Listing& listing) {
  const VenueHours& venue = data.hours[listing.venue];
  return Hours{venue, data.groups[listing.group], VenueDays(*data.calendar, data.venues[listing.venue], &venue)};
}

bool isEmpty(const ScheduleVersion& version) {
  return version.day.empty() && version.night.empty() && version.noNight.empty();
}

// The version in force on `day`. Before the first dated rows of a group that
// has none undated, the earliest version is assumed.
const ScheduleVersion& versionOn(const ScheduleGroup& group, std::int32_t day, bool& assumed) {
  std::size_t found = 0;
  for (std::size_t i = 1; i < group.versions.size() && group.versions[i].from->dayNumber() <= day; ++i) found = i;
  assumed = found == 0 && isEmpty(group.versions[0]) && group.versions.size() > 1;
  return group.versions[assumed ? 1 : found];
}

std::optional<CalendarDay> dayOf(std::int32_t dayNumber) {
  return dayNumber == kNoDayNumber ? std::nullopt : CalendarDay::fromDayNumber(dayNumber);
}

// Beijing time `second` after the midnight that begins day `dayNumber`.
constexpr std::int64_t momentOf(std::int32_t dayNumber, std::int32_t second) {
  return std::int64_t{dayNumber} * kSecondsPerDay + second - kBeijingOffsetSeconds;
}

// What a trade date's phases rest on, before they are laid out. Day
// numbers, not CalendarDay options: the one-moment questions read these
// in their inner loop.
struct DayPlan {
  std::int32_t day = 0;
  std::int32_t next = kNoDayNumber;  // the trade date after
  bool isTradeDate = false;
  HoursStanding standing = HoursStanding::kUnknown;
  const ScheduleVersion* version = nullptr;
  std::int32_t nightHeldOn = kNoDayNumber;  // the evening the night session was held on
};

DayPlan planOf(const Hours& hours, std::int32_t day) {
  const DayEntry entry = hours.days.entry(day);
  DayPlan plan;
  plan.day = day;
  plan.next = entry.next;
  plan.isTradeDate = entry.tradeDate;
  plan.standing = hoursStandingOf(static_cast<DayStanding>(entry.standing));
  if (!entry.tradeDate) return plan;
  bool assumed = false;
  plan.version = &versionOn(hours.group, day, assumed);
  if (assumed) plan.standing = weakerStanding(plan.standing, HoursStanding::kAssumed);
  if (plan.version->night.empty() || entry.previous == kNoDayNumber) return plan;
  plan.standing = weakerStanding(plan.standing, hoursStandingOf(static_cast<DayStanding>(entry.previousStanding)));
  if (entry.nightAssumed) plan.standing = weakerStanding(plan.standing, HoursStanding::kAssumed);
  if (entry.nightHeld) plan.nightHeldOn = entry.previous;
  return plan;
}

// Calls visit(span) for each phase of the plan in time order, laid out as
// moments as they are visited (nothing is kept), until it answers true.
template <typename Visit>
bool visitSpans(const DayPlan& plan, Visit&& visit) {
  if (plan.version == nullptr) return false;
  const ScheduleVersion& version = *plan.version;
  const auto at = [](const PhaseRow& row, std::int32_t heldOn) {
    return PhaseSpan{row.phase, momentOf(heldOn, row.start), momentOf(heldOn, row.end)};
  };
  const bool held = plan.nightHeldOn != kNoDayNumber;
  if (held)
    for (const PhaseRow& row : version.night)
      if (visit(at(row, plan.nightHeldOn))) return true;
  // The day's own rows and, when no night was held, the rows that stand in for it, by start.
  const std::size_t extras = held ? 0 : version.noNight.size();
  std::size_t a = 0;
  std::size_t b = 0;
  while (a < version.day.size() || b < extras) {
    const bool takeDay = b == extras || (a < version.day.size() && version.day[a].start < version.noNight[b].start);
    if (visit(at(takeDay ? version.day[a++] : version.noNight[b++], plan.day))) return true;
  }
  return false;
}

void buildSchedule(const Hours& hours, CalendarDay day, TradeDateSchedule& out) {
  const DayPlan plan = planOf(hours, day.dayNumber());
  out.tradeDate = day;
  out.isTradeDate = plan.isTradeDate;
  out.standing = plan.standing;
  out.count = 0;
  visitSpans(plan, [&](const PhaseSpan& span) {
    if (out.count < TradeDateSchedule::kMaxPhases) out.phases[out.count++] = span;  // the builder refuses more
    return false;
  });
}

// The end of the last phase of the trade date before `day`; kNoMoment for
// none. Read off the rows, which end in time order, without laying them out.
std::int64_t endBefore(const Hours& hours, std::int32_t day) {
  const std::int32_t previous = hours.days.entry(day).previous;
  if (previous == kNoDayNumber) return kNoMoment;
  const DayPlan plan = planOf(hours, previous);
  if (plan.version == nullptr) return kNoMoment;
  const ScheduleVersion& version = *plan.version;
  const bool held = plan.nightHeldOn != kNoDayNumber;
  std::int64_t end = kNoMoment;
  if (!version.day.empty()) end = momentOf(plan.day, version.day.back().end);
  if (!held && !version.noNight.empty()) end = std::max(end, momentOf(plan.day, version.noNight.back().end));
  if (end == kNoMoment && held && !version.night.empty()) end = momentOf(plan.nightHeldOn, version.night.back().end);
  return end;
}

HoursStanding spanStanding(const PhaseSpan& span, HoursStanding standing) {
  return span.phase == TradingPhase::kUnknown ? HoursStanding::kUnknown : standing;
}

// Calls visit(span, plan) for each phase from the trade date on or after
// `moment`'s Beijing date on, until it answers true.
template <typename Visit>
bool walk(const Hours& hours, std::int64_t moment, Visit&& visit) {
  const std::optional<BeijingTime> local = beijingTime(moment);
  if (!local) return false;
  std::int32_t date = hours.days.entry(local->day.dayNumber()).onOrAfter;
  for (int step = 0; step < kMaxTradeDates && date != kNoDayNumber; ++step) {
    const DayPlan plan = planOf(hours, date);
    if (visitSpans(plan, [&](const PhaseSpan& span) { return visit(span, plan); })) return true;
    date = plan.next;
  }
  return false;
}

}  // namespace

TradeDateSchedule Venues::schedule(const Listing& listing, CalendarDay day) const {
  TradeDateSchedule out;
  out.tradeDate = day;
  if (!listing.hasSchedule()) return out;
  buildSchedule(hoursOf(*data_, listing), day, out);
  return out;
}

PhaseAnswer Venues::phase(const Listing& listing, std::int64_t moment) const {
  PhaseAnswer answer;
  if (!listing.hasSchedule()) return answer;
  const Hours hours = hoursOf(*data_, listing);
  std::int32_t first = kNoDayNumber;
  std::int64_t previousEnd = kNoMoment;
  bool firstSpan = true;
  walk(hours, moment, [&](const PhaseSpan& span, const DayPlan& schedule) {
    const bool atFirst = std::exchange(firstSpan, false);
    if (atFirst) first = schedule.day;
    if (moment >= span.end) {
      previousEnd = span.end;
      return false;
    }
    if (moment >= span.start) {
      answer = {span.phase, span.start, span.end, dayOf(schedule.day), spanStanding(span, schedule.standing)};
    } else {
      if (atFirst) previousEnd = endBefore(hours, schedule.day);
      answer = {TradingPhase::kClosed, previousEnd, span.start, dayOf(first), schedule.standing};
    }
    return true;
  });
  return answer;
}

TradeDateOfAnswer Venues::tradeDateOf(const Listing& listing, std::int64_t moment) const {
  const PhaseAnswer answer = phase(listing, moment);
  if (answer.phase == TradingPhase::kUnknown && !answer.tradeDate) return TradeDateOfAnswer{};
  return TradeDateOfAnswer{answer.tradeDate, answer.standing};
}

MomentAnswer Venues::nextOpen(const Listing& listing, std::int64_t moment) const {
  MomentAnswer answer;
  if (!listing.hasSchedule()) return answer;
  bool previousTrading = false;
  bool previousUnknown = false;
  std::int64_t previousEnd = kNoMoment;
  walk(hoursOf(*data_, listing), moment, [&](const PhaseSpan& span, const DayPlan& schedule) {
    const bool trading = isTradingPhase(span.phase);
    const bool adjoins = previousEnd == span.start;
    const bool opens = trading && !(adjoins && previousTrading) && span.start >= moment;
    if (opens) {
      const bool unknownBefore = adjoins && previousUnknown;
      answer = {span.start, dayOf(schedule.day), unknownBefore ? HoursStanding::kUnknown : schedule.standing};
    }
    previousTrading = trading;
    previousUnknown = span.phase == TradingPhase::kUnknown;
    previousEnd = span.end;
    return opens;
  });
  return answer;
}

MomentAnswer Venues::nextClose(const Listing& listing, std::int64_t moment) const {
  MomentAnswer answer;
  if (!listing.hasSchedule()) return answer;
  MomentAnswer run;  // the end of the run of trading phases walked through, if any
  walk(hoursOf(*data_, listing), moment, [&](const PhaseSpan& span, const DayPlan& schedule) {
    const bool trading = isTradingPhase(span.phase);
    if (run.moment != kNoMoment && !(trading && run.moment == span.start)) {
      if (run.moment > moment) {
        answer = run;
        if (span.phase == TradingPhase::kUnknown && span.start == run.moment) answer.standing = HoursStanding::kUnknown;
        return true;
      }
      run = MomentAnswer{};
    }
    if (trading) run = {span.end, dayOf(schedule.day), schedule.standing};
    return false;
  });
  return answer;
}

}  // namespace ttservice
