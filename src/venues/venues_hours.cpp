// The hours questions: the phases of a trade date (its night before
// included) laid out as moments, and a moment found among them.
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
  return Hours{data.hours[listing.venue], data.groups[listing.group],
               VenueDays(*data.calendar, data.venues[listing.venue])};
}

bool isEmpty(const ScheduleVersion& version) { return version.day.empty() && version.night.empty() && version.noNight.empty(); }

// The version in force on `day`. Before the first dated rows of a group that
// has none undated, the earliest version is assumed.
const ScheduleVersion& versionOn(const ScheduleGroup& group, CalendarDay day, bool& assumed) {
  std::size_t found = 0;
  for (std::size_t i = 1; i < group.versions.size() && *group.versions[i].from <= day; ++i) found = i;
  assumed = found == 0 && isEmpty(group.versions[0]) && group.versions.size() > 1;
  return group.versions[assumed ? 1 : found];
}

bool paused(const VenueHours& venue, CalendarDay day) {
  for (const NightPause& pause : venue.pauses)
    if (pause.from <= day && day < pause.until) return true;
  return false;
}

// Whether the night session of `day` was held on the evening of `previous`:
// not when the venue was closed on a weekday between them, nor in a pause.
bool nightHeld(const Hours& hours, CalendarDay previous, CalendarDay day, HoursStanding& standing) {
  bool eve = false;
  for (CalendarDay between = previous + 1; between < day && !eve; ++between) eve = !between.isWeekend();
  if (eve && hours.venue.nightRuleAssumed) standing = weakerStanding(standing, HoursStanding::kAssumed);
  return !eve && !paused(hours.venue, day);
}

void append(TradeDateSchedule& out, const PhaseRow& row, CalendarDay heldOn) {
  if (out.count == TradeDateSchedule::kMaxPhases) return;  // the builder refuses more
  out.phases[out.count++] = PhaseSpan{row.phase, beijingMoment(heldOn, row.start), beijingMoment(heldOn, row.end)};
}

// The day's own rows and, when no night was held, the rows that replace it, by start.
void appendDay(TradeDateSchedule& out, const ScheduleVersion& version, CalendarDay day, bool nightWasHeld) {
  const std::vector<PhaseRow> none;
  const std::vector<PhaseRow>& extra = nightWasHeld ? none : version.noNight;
  std::size_t a = 0;
  std::size_t b = 0;
  while (a < version.day.size() || b < extra.size()) {
    const bool takeDay = b == extra.size() || (a < version.day.size() && version.day[a].start < extra[b].start);
    append(out, takeDay ? version.day[a++] : extra[b++], day);
  }
}

void buildSchedule(const Hours& hours, CalendarDay day, TradeDateSchedule& out) {
  out.tradeDate = day;
  out.count = 0;
  const TradeFlagAnswer trade = hours.days.isTradeDate(day);
  out.isTradeDate = trade.value;
  out.standing = hoursStandingOf(trade.standing);
  if (!trade.value) return;
  bool assumed = false;
  const ScheduleVersion& version = versionOn(hours.group, day, assumed);
  if (assumed) out.standing = weakerStanding(out.standing, HoursStanding::kAssumed);
  bool held = false;
  if (!version.night.empty()) {
    const TradeDateAnswer previous = hours.days.previous(day);
    if (previous.day) {
      out.standing = weakerStanding(out.standing, hoursStandingOf(previous.standing));
      held = nightHeld(hours, *previous.day, day, out.standing);
    }
    if (held)
      for (const PhaseRow& row : version.night) append(out, row, *previous.day);
  }
  appendDay(out, version, day, held);
}

// The end of the last phase of the trade date before `day`; kNoMoment for none.
std::int64_t endBefore(const Hours& hours, CalendarDay day) {
  const TradeDateAnswer previous = hours.days.previous(day);
  if (!previous.day) return kNoMoment;
  TradeDateSchedule schedule;
  buildSchedule(hours, *previous.day, schedule);
  return schedule.count > 0 ? schedule.phases[schedule.count - 1].end : kNoMoment;
}

HoursStanding spanStanding(const PhaseSpan& span, HoursStanding standing) {
  return span.phase == TradingPhase::kUnknown ? HoursStanding::kUnknown : standing;
}

// Calls visit(span, schedule) for each phase from the trade date on or
// after `moment`'s Beijing date on, until it answers true.
template <typename Visit>
bool walk(const Hours& hours, std::int64_t moment, Visit&& visit) {
  const std::optional<BeijingTime> local = beijingTime(moment);
  if (!local) return false;
  TradeDateAnswer date = hours.days.onOrAfter(local->day);
  TradeDateSchedule schedule;
  for (int step = 0; step < kMaxTradeDates && date.day; ++step) {
    buildSchedule(hours, *date.day, schedule);
    for (const PhaseSpan& span : schedule)
      if (visit(span, schedule)) return true;
    date = hours.days.next(*date.day);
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
  const std::optional<BeijingTime> local = beijingTime(moment);
  if (!local) return answer;
  const TradeDateAnswer first = hours.days.onOrAfter(local->day);
  std::int64_t previousEnd = kNoMoment;
  bool firstSpan = true;
  walk(hours, moment, [&](const PhaseSpan& span, const TradeDateSchedule& schedule) {
    const bool atFirst = std::exchange(firstSpan, false);
    if (moment >= span.end) {
      previousEnd = span.end;
      return false;
    }
    if (moment >= span.start) {
      answer = {span.phase, span.start, span.end, schedule.tradeDate, spanStanding(span, schedule.standing)};
    } else {
      if (atFirst) previousEnd = endBefore(hours, schedule.tradeDate);
      answer = {TradingPhase::kClosed, previousEnd, span.start, first.day, schedule.standing};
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
  walk(hoursOf(*data_, listing), moment, [&](const PhaseSpan& span, const TradeDateSchedule& schedule) {
    const bool trading = isTradingPhase(span.phase);
    const bool adjoins = previousEnd == span.start;
    const bool opens = trading && !(adjoins && previousTrading) && span.start >= moment;
    if (opens) {
      const bool unknownBefore = adjoins && previousUnknown;
      answer = {span.start, schedule.tradeDate, unknownBefore ? HoursStanding::kUnknown : schedule.standing};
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
  walk(hoursOf(*data_, listing), moment, [&](const PhaseSpan& span, const TradeDateSchedule& schedule) {
    const bool trading = isTradingPhase(span.phase);
    if (run.moment != kNoMoment && !(trading && run.moment == span.start)) {
      if (run.moment > moment) {
        answer = run;
        if (span.phase == TradingPhase::kUnknown && span.start == run.moment) answer.standing = HoursStanding::kUnknown;
        return true;
      }
      run = MomentAnswer{};
    }
    if (trading) run = {span.end, schedule.tradeDate, schedule.standing};
    return false;
  });
  return answer;
}

}  // namespace ttservice
