// Local time without the C library's time-zone lock on the common path.
//
// localtime_r takes a process-wide lock on every call. Within a stretch of
// one local day whose UTC offset does not change, though, the local time of
// day is plain arithmetic: seconds since the instant at which the clock would
// read 00:00:00. Each thread memoises such a stretch, found and checked with
// localtime_r itself, and converts every moment inside it without the library.
#include <atomic>
#include <cstdint>
#include <ctime>

#include "ttutils/clock.h"

namespace utils {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;

// Bumped by reloadTimeZone(); a memo made under another value is stale.
std::atomic<unsigned> g_zoneGeneration{0};

// The moments [begin, end) all fall on local date `date` at one UTC offset;
// the clock would read 00:00:00 of that date at `midnight`.
struct LocalDayMemo {
  std::int64_t begin = 0;
  std::int64_t end = 0;  // begin == end: nothing memoised
  std::int64_t midnight = 0;
  int date = 0;
  unsigned generation = 0;

  bool covers(std::int64_t seconds, unsigned currentGeneration) const {
    return seconds >= begin && seconds < end && generation == currentGeneration;
  }
};

thread_local LocalDayMemo t_memo;

// One conversion by the C library, with the fields this file needs.
struct LibraryTime {
  bool ok = false;
  int date = 0;         // yyyymmdd
  int time = 0;         // hhmmss, up to 235960 in a leap second
  int secondOfDay = 0;  // 0..86399, or 86400 in a leap second
  long utcOffset = 0;   // seconds east of UTC
};

LibraryTime convertWithLibrary(std::int64_t seconds) {
  LibraryTime out;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return out;
  const std::int64_t year = static_cast<std::int64_t>(local.tm_year) + 1900;
  const std::int64_t date = year * 10000 + std::int64_t{local.tm_mon + 1} * 100 + local.tm_mday;
  // A year too large (or too small) for a yyyymmdd int counts as no date.
  if (date > INT32_MAX || date < INT32_MIN) return out;
  out.ok = true;
  out.date = static_cast<int>(date);
  out.time = local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec;
  out.secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  out.utcOffset = local.tm_gmtoff;
  return out;
}

int timeOfDay(int secondOfDay) { return secondOfDay / 3600 * 10000 + secondOfDay / 60 % 60 * 100 + secondOfDay % 60; }

bool hasOffset(std::int64_t seconds, long utcOffset) {
  const LibraryTime t = convertWithLibrary(seconds);
  return t.ok && t.utcOffset == utcOffset;
}

// The first moment of [from, to] from which the offset stays `utcOffset` up to
// `to`, which has it: the offset changes at most once between them.
std::int64_t firstWithOffset(std::int64_t from, std::int64_t to, long utcOffset) {
  if (hasOffset(from, utcOffset)) return from;
  while (to - from > 1) {
    const std::int64_t middle = from + (to - from) / 2;
    (hasOffset(middle, utcOffset) ? to : from) = middle;
  }
  return to;
}

// The last moment of [from, to] up to which the offset stays `utcOffset`,
// which `from` has.
std::int64_t lastWithOffset(std::int64_t from, std::int64_t to, long utcOffset) {
  if (hasOffset(to, utcOffset)) return to;
  while (to - from > 1) {
    const std::int64_t middle = from + (to - from) / 2;
    (hasOffset(middle, utcOffset) ? from : to) = middle;
  }
  return from;
}

// True when the library agrees with the arithmetic of `memo` at `seconds`.
bool agrees(const LocalDayMemo& memo, std::int64_t seconds) {
  const LibraryTime t = convertWithLibrary(seconds);
  return t.ok && t.date == memo.date && t.secondOfDay == seconds - memo.midnight;
}

// The stretch of the local day around `seconds` at its offset, checked
// against the library at its ends and at every hour in between; begin == end
// when no stretch can be trusted (a leap second, a day with more than one
// change of offset).
LocalDayMemo findStretch(std::int64_t seconds, const LibraryTime& now, unsigned generation) {
  LocalDayMemo memo;
  memo.generation = generation;
  if (now.secondOfDay >= kSecondsPerDay) return memo;
  memo.date = now.date;
  memo.midnight = seconds - now.secondOfDay;
  const std::int64_t first = firstWithOffset(memo.midnight, seconds, now.utcOffset);
  const std::int64_t last = lastWithOffset(seconds, memo.midnight + kSecondsPerDay - 1, now.utcOffset);
  memo.begin = first;
  for (std::int64_t probe = first; probe < last; probe += kSecondsPerHour) {
    if (!agrees(memo, probe)) return LocalDayMemo{};
  }
  if (!agrees(memo, last)) return LocalDayMemo{};
  memo.end = last + 1;
  return memo;
}

}  // namespace

void d8_secondToDateTime(std::int64_t seconds, int& date, int& time) {
  LocalDayMemo& memo = t_memo;
  const unsigned generation = g_zoneGeneration.load(std::memory_order_acquire);
  if (!memo.covers(seconds, generation)) {
    const LibraryTime now = convertWithLibrary(seconds);
    if (!now.ok) {
      date = 0;
      time = 0;
      return;
    }
    const LocalDayMemo found = findStretch(seconds, now, generation);
    if (found.begin == found.end) {
      date = now.date;
      time = now.time;
      return;
    }
    memo = found;
  }
  date = memo.date;
  time = timeOfDay(static_cast<int>(seconds - memo.midnight));
}

void reloadTimeZone() {
  tzset();
  g_zoneGeneration.fetch_add(1, std::memory_order_release);
}

}  // namespace utils
