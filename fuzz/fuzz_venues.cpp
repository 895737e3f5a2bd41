// Arbitrary bytes as venues.csv and sessions.csv for Venues::load over a
// calendar of 2024, then questions picked from the rest of the input with
// their answers checked against each other. The input is the venues file, a
// NUL, the sessions file, a NUL, the questions: each 9 bytes, a market and
// code chosen by the first and a moment within 2023 to 2025 by the others.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz_input.h"
#include "ttservice/venues.h"

// Aborts with the failed condition, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                             \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)

namespace {

using namespace ttservice;

// Weekdays of 2024 as the trade dates, the 2024-02-09..16 closure left out:
// nights on a holiday eve, weekends and days outside the span are all asked.
boost::shared_ptr<const TradeCalendar> calendar2024() {
  static const boost::shared_ptr<const TradeCalendar> calendar = [] {
    const CalendarDay first = *CalendarDay::fromIso("2024-01-01");
    const CalendarDay last = *CalendarDay::fromIso("2024-12-31");
    std::vector<CalendarDay> dates;
    for (CalendarDay day = first; day <= last; ++day) {
      const bool closed = day >= *CalendarDay::fromIso("2024-02-09") && day <= *CalendarDay::fromIso("2024-02-16");
      if (!day.isWeekend() && !closed) dates.push_back(day);
    }
    return TradeCalendar::build(dates, TradeCalendar::Span{first, last});
  }();
  return calendar;
}

const std::array<std::array<const char*, 2>, 8> kInstruments = {{
    {"SH", "600000"},
    {"SHFE", "cu2502"},
    {"SF", "au2502"},
    {"DCE", "m2501-C-3000"},
    {"ZF", "SR501"},
    {"SHGE", "Au(T+D)"},
    {"BJ", "830799"},
    {"X", ""},
}};

void checkPhase(const Venues& venues, const Listing& listing, std::int64_t moment) {
  const PhaseAnswer answer = venues.phase(listing, moment);
  if (answer.start != kNoMoment) FUZZ_CHECK(answer.start <= moment);
  if (answer.end != kNoMoment) FUZZ_CHECK(moment < answer.end);
  if (answer.phase != TradingPhase::kUnknown && answer.phase != TradingPhase::kClosed) {
    FUZZ_CHECK(answer.tradeDate.has_value());
    const TradeDateSchedule schedule = venues.schedule(listing, *answer.tradeDate);
    bool found = false;
    for (const PhaseSpan& span : schedule) found = found || (span.start == answer.start && span.end == answer.end);
    FUZZ_CHECK(found);
  }
  const MomentAnswer open = venues.nextOpen(listing, moment);
  if (open.moment != kNoMoment) FUZZ_CHECK(open.moment >= moment);
  const MomentAnswer close = venues.nextClose(listing, moment);
  if (close.moment != kNoMoment) FUZZ_CHECK(close.moment > moment);
}

void checkSchedule(const Venues& venues, const Listing& listing, CalendarDay day) {
  const TradeDateSchedule schedule = venues.schedule(listing, day);
  FUZZ_CHECK(schedule.count >= 0 && schedule.count <= TradeDateSchedule::kMaxPhases);
  for (int i = 0; i < schedule.count; ++i) {
    FUZZ_CHECK(schedule.phases[i].start < schedule.phases[i].end);
    if (i > 0) FUZZ_CHECK(schedule.phases[i - 1].end <= schedule.phases[i].start);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzzing::asText(data, size);
  const auto [venuesText, rest] = fuzzing::splitAtNul(text);
  const auto [sessionsText, questions] = fuzzing::splitAtNul(rest);
  std::shared_ptr<const Venues> venues;
  const TTError error = Venues::load(fuzzing::writeMemoryFile(venuesText, "venues.csv"),
                                     fuzzing::writeMemoryFile(sessionsText, "sessions.csv"), calendar2024(), venues);
  if (!error.isSuccess()) {
    FUZZ_CHECK(venues == nullptr && !error.errorMsg().empty());
    return 0;
  }
  const std::int64_t from = beijingMoment(*CalendarDay::fromIso("2023-01-01"), 0);
  const std::int64_t span = 3 * 366 * kSecondsPerDay;
  for (std::size_t at = 0; at + 9 <= questions.size(); at += 9) {
    const auto& instrument = kInstruments[static_cast<unsigned char>(questions[at]) % kInstruments.size()];
    std::uint64_t bits = 0;
    std::memcpy(&bits, questions.data() + at + 1, sizeof bits);
    const std::int64_t moment = from + static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(span));
    const Listing listing = venues->listing(instrument[0], instrument[1]);
    checkPhase(*venues, listing, moment);
    checkSchedule(*venues, listing, beijingTime(moment)->day);
  }
  return 0;
}
