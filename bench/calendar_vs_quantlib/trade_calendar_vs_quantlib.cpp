// TradeCalendar's one-date questions against QuantLib's China::SSE calendar,
// over the bundled Shanghai calendar's 2008 to 2023 (the years QuantLib 1.29
// lists): isTradeDate against isBusinessDay on random days, advance by
// +-1..250 trade dates against advance, and count over random ranges against
// businessDaysBetween. Every answer is checked first (the program stops at
// the first difference); then each pair is timed side by side and the ratios
// are printed together.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <ql/time/calendars/china.hpp>

#include "allocation_counter.h"
#include "side_by_side.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {
namespace {

// A question in both forms: YYYYMMDD for the calendar, Date for QuantLib.
struct Question {
  int date;
  QuantLib::Date qlDate;
  // Negative n steps backwards; questions without a step hold 0 here.
  int n;  // advance: +-1..250; count: the range's last day in `toDate`
  // 0 where the question has no range, and qlTo then simply repeats qlDate.
  int toDate;
  QuantLib::Date qlTo;
};

// Packs the date into decimal digits: 2 January 2008 gives 2008 * 10000 + 1 * 100 + 2 = 20080102.
int yyyymmdd(const QuantLib::Date& d) { return d.year() * 10000 + static_cast<int>(d.month()) * 100 + d.dayOfMonth(); }

// The calendar's day of a question's YYYYMMDD, converted in each question as
// a caller holding YYYYMMDD does.
ttservice::CalendarDay dayOf(int ymd) { return *ttservice::CalendarDay::fromYmd(ymd); }

// An answer without a day becomes 0, which no packed QuantLib date equals, so the check reports it
// as a difference.
int ymdOf(const ttservice::TradeDateAnswer& answer) { return answer.day ? answer.day->ymd() : 0; }

// Random days in [first, last], with the same sequence every run.
std::vector<QuantLib::Date> randomDays(const QuantLib::Date& first, const QuantLib::Date& last, std::mt19937& random) {
  // Serial numbers count consecutive days, so weekends and holidays are drawn as often as working
  // days, and both ends can occur.
  std::uniform_int_distribution<QuantLib::Date::serial_type> serial(first.serialNumber(), last.serialNumber());
  const int count = 4096;
  std::vector<QuantLib::Date> days;
  days.reserve(count);
  for (int i = 0; i < count; ++i) days.emplace_back(serial(random));
  return days;
}

struct Questions {
  std::vector<Question> oneDay;
  std::vector<Question> advances;
  std::vector<Question> counts;
};

Questions makeQuestions() {
  // One generator with a fixed seed feeds all three lists in turn, so an extra draw anywhere
  // changes every question made after it.
  std::mt19937 random(20240102);
  Questions q;
  for (const QuantLib::Date& d : randomDays({2, QuantLib::January, 2008}, {29, QuantLib::December, 2023}, random)) {
    q.oneDay.push_back({yyyymmdd(d), d, 0, 0, d});
  }
  // 250 trade dates from these starts stay inside 2008-2023.
  std::uniform_int_distribution<int> steps(1, 250);
  std::bernoulli_distribution backwards(0.5);
  for (const QuantLib::Date& d : randomDays({1, QuantLib::March, 2009}, {31, QuantLib::October, 2022}, random)) {
    // The sign is drawn first, then the size from 1 to 250, so n is never 0.
    const int n = backwards(random) ? -steps(random) : steps(random);
    q.advances.push_back({yyyymmdd(d), d, n, 0, d});
  }
  std::uniform_int_distribution<int> length(0, 730);
  for (const QuantLib::Date& d : randomDays({2, QuantLib::January, 2008}, {29, QuantLib::December, 2023}, random)) {
    // A length of 0 gives a one-day range. Ends past 2023 are cut back: 29 December 2023 plus 10
    // days becomes 20231231. The latest start is before that limit, so a range never runs
    // backwards.
    QuantLib::Date to = d + length(random);
    if (to > QuantLib::Date(31, QuantLib::December, 2023)) to = QuantLib::Date(31, QuantLib::December, 2023);
    q.counts.push_back({yyyymmdd(d), d, 0, yyyymmdd(to), to});
  }
  return q;
}

// Built on the first call and kept until the program ends, so the check and the timing use the
// same questions and references to them stay valid.
const Questions& questions() {
  static const Questions q = makeQuestions();
  return q;
}

// A failed load prints the loader's message and ends with status 1, so nothing is compared or
// timed without a calendar.
boost::shared_ptr<const TradeCalendar> loadCalendarOrExit() {
  boost::shared_ptr<const TradeCalendar> calendar;
  const TTError error = TradeCalendar::load(TTSERVICE_SAMPLE_CALENDAR, "", calendar);
  if (!error.isSuccess()) {
    std::fprintf(stderr, "%s\n", error.errorMsg().c_str());
    std::exit(1);
  }
  return calendar;
}

// Prints the whole question, so n and the range end show 0 where they do not apply. For advance
// the two answers are YYYYMMDD dates.
[[noreturn]] void differ(const char* question, const Question& q, long ours, long theirs) {
  std::fprintf(stderr, "%s %d (n %d, to %d): TradeCalendar %ld, QuantLib China::SSE %ld\n", question, q.date, q.n,
               q.toDate, ours, theirs);
  std::exit(1);
}

void requireEqualAnswers(const TradeCalendar& calendar, const QuantLib::Calendar& sse) {
  for (const Question& q : questions().oneDay) {
    const bool ours = calendar.isTradeDate(dayOf(q.date)).value;
    // With only two possible answers, QuantLib's must be the opposite of ours once they differ.
    if (ours != sse.isBusinessDay(q.qlDate)) differ("isTradeDate", q, ours, !ours);
  }
  // Starts may fall on closed days, so both sides must also agree on how steps from such a day are
  // counted.
  for (const Question& q : questions().advances) {
    const int ours = ymdOf(calendar.advance(dayOf(q.date), q.n));
    const int theirs = yyyymmdd(sse.advance(q.qlDate, q.n, QuantLib::Days));
    if (ours != theirs) differ("advance", q, ours, theirs);
  }
  for (const Question& q : questions().counts) {
    const int ours = calendar.count(dayOf(q.date), dayOf(q.toDate)).count;
    // The two true flags include the first and the last day, so a one-day range counts 1 on a
    // business day and 0 otherwise.
    const auto theirs = sse.businessDaysBetween(q.qlDate, q.qlTo, true, true);
    if (ours != theirs) differ("count", q, ours, static_cast<long>(theirs));
  }
  std::printf("%zu isTradeDate, %zu advance (+-1..250) and %zu count (0..730 days) answers of 2008-2023 equal\n",
              questions().oneDay.size(), questions().advances.size(), questions().counts.size());
}

// Each iteration asks one question and wraps round at the end of the list. Summing the answers and
// handing the total to DoNotOptimize keeps the compiler from dropping the calls.
template <typename Ask>
void askInTurn(benchmark::State& state, const std::vector<Question>& asked, Ask ask) {
  std::size_t next = 0;
  long total = 0;
  const std::uint64_t before = allocationCount();
  for (auto _ : state) {
    total += ask(asked[next]);
    if (++next == asked.size()) next = 0;
  }
  benchmark::DoNotOptimize(total);
  reportAllocationsPerCall(state, before);
}

struct Pair {
  const char* ours;
  const char* theirs;
};
// registerPairs picks these by index, so their order must match it. The names are also the
// reporter's lookup keys, and main prints the part before the slash.
const Pair kPairs[] = {
    {"isTradeDate/TradeCalendar", "isTradeDate/QuantLib"},
    {"advance/TradeCalendar", "advance/QuantLib"},
    {"count/TradeCalendar", "count/QuantLib"},
};

// The lambdas run later, inside runBenchmarks, and hold references, so the calendar and sse must
// outlive that call.
void registerPairs(const TradeCalendar& calendar, const QuantLib::Calendar& sse) {
  const Questions& q = questions();
  benchmark::RegisterBenchmark(kPairs[0].ours, [&](benchmark::State& s) {
    askInTurn(s, q.oneDay, [&](const Question& x) { return calendar.isTradeDate(dayOf(x.date)).value ? 1L : 0L; });
  });
  benchmark::RegisterBenchmark(kPairs[0].theirs, [&](benchmark::State& s) {
    askInTurn(s, q.oneDay, [&](const Question& x) { return sse.isBusinessDay(x.qlDate) ? 1L : 0L; });
  });
  benchmark::RegisterBenchmark(kPairs[1].ours, [&](benchmark::State& s) {
    askInTurn(s, q.advances,
              [&](const Question& x) { return static_cast<long>(ymdOf(calendar.advance(dayOf(x.date), x.n))); });
  });
  benchmark::RegisterBenchmark(kPairs[1].theirs, [&](benchmark::State& s) {
    askInTurn(s, q.advances, [&](const Question& x) {
      // The serial number is enough to use the result, so no packing into YYYYMMDD is timed on
      // this side.
      return static_cast<long>(sse.advance(x.qlDate, x.n, QuantLib::Days).serialNumber());
    });
  });
  benchmark::RegisterBenchmark(kPairs[2].ours, [&](benchmark::State& s) {
    askInTurn(s, q.counts, [&](const Question& x) {
      return static_cast<long>(calendar.count(dayOf(x.date), dayOf(x.toDate)).count);
    });
  });
  benchmark::RegisterBenchmark(kPairs[2].theirs, [&](benchmark::State& s) {
    askInTurn(s, q.counts, [&](const Question& x) {
      return static_cast<long>(sse.businessDaysBetween(x.qlDate, x.qlTo, true, true));
    });
  });
}

}  // namespace
}  // namespace ttservice

int main(int argc, char** argv) {
  try {
    const auto calendar = ttservice::loadCalendarOrExit();
    const QuantLib::China sse(QuantLib::China::SSE);
    // Checking comes before registration, so times are only printed for calendars that gave equal
    // answers.
    ttservice::requireEqualAnswers(*calendar, sse);
    ttservice::registerPairs(*calendar, sse);
    SideBySideReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("\n%-12s %16s %16s %8s\n", "question", "TradeCalendar", "QuantLib SSE", "ratio");
    for (const ttservice::Pair& pair : ttservice::kPairs) {
      const double ours = reporter.nanosecondsPerCall(pair.ours);
      const double theirs = reporter.nanosecondsPerCall(pair.theirs);
      // A benchmark the command line filtered out reports 0; its row is skipped, which also avoids
      // dividing by zero.
      if (ours <= 0 || theirs <= 0) continue;
      const std::string name(pair.ours, std::string(pair.ours).find('/'));
      // A ratio below 1 means TradeCalendar took less time: 20 ns against 80 ns prints 0.25.
      std::printf("%-12s %13.1f ns %13.1f ns %8.2g\n", name.c_str(), ours, theirs, ours / theirs);
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trade_calendar_vs_quantlib: %s\n", e.what());
    return 1;
  }
}
