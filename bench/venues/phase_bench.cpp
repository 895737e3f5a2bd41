// The one-moment phase question of the bundled venues beside a sorted vector
// of the same week's phase bounds searched by hand, side by side in one run:
// what answering from the calendar and the sessions data costs over the
// plainest lookup of precomputed bounds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "side_by_side.h"
#include "ttservice/venues.h"

namespace ttservice {
namespace {

const char* const kVenuesCopper = "Venues::phase, SHFE cu2502 (night sessions)";
const char* const kVenuesStock = "Venues::phase, SH 600000";
const char* const kVenuesLookup = "Venues::phase with the listing looked up, SH 600000";
const char* const kSortedCopper = "hand-written sorted vector, SHFE cu2502";

const Venues& bundled() {
  static const std::shared_ptr<const Venues> venues = [] {
    const std::string data = TTSERVICE_DATA_DIR;
    boost::shared_ptr<const TradeCalendar> calendar;
    std::shared_ptr<const Venues> loaded;
    if (!TradeCalendar::load(data + "/calendar.txt", data + "/calendar_provisional.txt", data + "/closures.csv",
                             calendar)
             .isSuccess() ||
        !Venues::load(data + "/venues.csv", data + "/sessions.csv", calendar, loaded).isSuccess()) {
      std::fprintf(stderr, "cannot load the bundled venues of %s\n", data.c_str());
      std::exit(1);
    }
    return loaded;
  }();
  return *venues;
}

// Moments spread over the week of 2024-03-11, every 97 seconds, so that
// every phase and the closed times between are asked.
const std::vector<std::int64_t>& moments() {
  static const std::vector<std::int64_t> all = [] {
    std::vector<std::int64_t> spread;
    const std::int64_t monday = beijingMoment(*CalendarDay::fromIso("2024-03-11"), 0);
    for (std::int64_t t = monday; t < monday + 7 * kSecondsPerDay; t += 97) spread.push_back(t);
    return spread;
  }();
  return all;
}

// The bounds a hand-written lookup would keep: every phase of the week's
// trade dates, by start, and what lies between them closed.
struct SortedBounds {
  std::vector<std::int64_t> starts;
  std::vector<PhaseSpan> spans;
};

SortedBounds sortedBounds(const Listing& listing) {
  SortedBounds bounds;
  for (CalendarDay day = *CalendarDay::fromIso("2024-03-11"); day <= *CalendarDay::fromIso("2024-03-19"); ++day) {
    for (const PhaseSpan& span : bundled().schedule(listing, day)) {
      bounds.starts.push_back(span.start);
      bounds.spans.push_back(span);
    }
  }
  return bounds;
}

TradingPhase sortedPhase(const SortedBounds& bounds, std::int64_t moment) {
  const auto after = std::upper_bound(bounds.starts.begin(), bounds.starts.end(), moment);
  if (after == bounds.starts.begin()) return TradingPhase::kClosed;
  const PhaseSpan& span = bounds.spans[static_cast<std::size_t>(after - bounds.starts.begin()) - 1];
  return moment < span.end ? span.phase : TradingPhase::kClosed;
}

template <typename Ask>
void askEach(benchmark::State& state, Ask&& ask) {
  const std::vector<std::int64_t>& all = moments();
  std::size_t next = 0;
  unsigned total = 0;
  const std::uint64_t before = allocationCount();
  for (auto _ : state) {
    total += static_cast<unsigned>(ask(all[next]));
    next = next + 1 == all.size() ? 0 : next + 1;
  }
  benchmark::DoNotOptimize(total);
  reportAllocationsPerCall(state, before);
}

void registerAll() {
  static const Listing copper = bundled().listing("SHFE", "cu2502");
  static const Listing stock = bundled().listing("SH", "600000");
  static const SortedBounds copperBounds = sortedBounds(copper);
  benchmark::RegisterBenchmark(kVenuesCopper, [](benchmark::State& s) {
    askEach(s, [](std::int64_t t) { return bundled().phase(copper, t).phase; });
  });
  benchmark::RegisterBenchmark(kVenuesStock, [](benchmark::State& s) {
    askEach(s, [](std::int64_t t) { return bundled().phase(stock, t).phase; });
  });
  benchmark::RegisterBenchmark(kVenuesLookup, [](benchmark::State& s) {
    askEach(s, [](std::int64_t t) { return bundled().phase("SH", "600000", t).phase; });
  });
  benchmark::RegisterBenchmark(kSortedCopper, [](benchmark::State& s) {
    askEach(s, [](std::int64_t t) { return sortedPhase(copperBounds, t); });
  });
}

}  // namespace
}  // namespace ttservice

int main(int argc, char** argv) {
  ttservice::registerAll();
  SideBySideReporter reporter;
  runBenchmarks(argc, argv, reporter);
  const double venues = reporter.nanosecondsPerCall(ttservice::kVenuesCopper);
  const double sorted = reporter.nanosecondsPerCall(ttservice::kSortedCopper);
  if (venues > 0 && sorted > 0) {
    std::printf("\nVenues::phase / sorted vector (SHFE cu2502): %.1f ns / %.1f ns = %.2f\n", venues, sorted,
                venues / sorted);
  }
  return 0;
}
