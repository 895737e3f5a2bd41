// d8_secondToDateTime against localtime_r, the answer it must give, over
// sweeps of moments in zones with and without daylight saving: across the
// years, at every change of offset, around midnight, and after TZ changes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ttutils/clock.h"

namespace {

struct LocalTime {
  int date;
  int time;
  bool operator==(const LocalTime& o) const { return date == o.date && time == o.time; }
};

std::ostream& operator<<(std::ostream& out, const LocalTime& t) { return out << t.date << " " << t.time; }

LocalTime fromLibrary(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {0, 0};
  return {(local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday,
          local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec};
}

LocalTime fromMemo(std::int64_t seconds) {
  LocalTime t{-1, -1};
  utils::d8_secondToDateTime(seconds, t.date, t.time);
  return t;
}

long utcOffsetAt(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

void useZone(const char* zone) {
  setenv("TZ", zone, 1);
  utils::reloadTimeZone();
}

// Every moment where the UTC offset changes in [from, to), to the second.
std::vector<std::int64_t> offsetChanges(std::int64_t from, std::int64_t to) {
  std::vector<std::int64_t> changes;
  const std::int64_t step = 3600;
  for (std::int64_t t = from; t + step < to; t += step) {
    if (utcOffsetAt(t) == utcOffsetAt(t + step)) continue;
    std::int64_t before = t;
    std::int64_t after = t + step;
    while (after - before > 1) {
      const std::int64_t middle = before + (after - before) / 2;
      (utcOffsetAt(middle) == utcOffsetAt(before) ? before : after) = middle;
    }
    changes.push_back(after);
  }
  return changes;
}

// Counts the moments where the two disagree and reports the first few.
class Comparison {
 public:
  void check(std::int64_t seconds) {
    const LocalTime expected = fromLibrary(seconds);
    const LocalTime actual = fromMemo(seconds);
    if (expected == actual) return;
    if (++mismatches_ <= 5) ADD_FAILURE() << "at " << seconds << ": " << actual << ", localtime_r " << expected;
  }
  int mismatches() const { return mismatches_; }

 private:
  int mismatches_ = 0;
};

constexpr std::int64_t k1900 = -2208988800;
constexpr std::int64_t k2100 = 4102444800;
constexpr std::int64_t k1980 = 315532800;
constexpr std::int64_t k2040 = 2208988800;

class LocalTimeTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) oldZone_ = old;
    useZone(GetParam());
  }
  void TearDown() override {
    if (hadZone_) {
      setenv("TZ", oldZone_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    utils::reloadTimeZone();
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_P(LocalTimeTest, AgreesWithLocaltimeAcrossTwoCenturies) {
  Comparison comparison;
  // A stride of a little over a day lands on a new day nearly every call;
  // a stride of a few minutes walks through each day.
  for (std::int64_t t = k1900; t < k2100; t += 86400 + 7919) comparison.check(t);
  for (std::int64_t t = k1980; t < k1980 + std::int64_t{3} * 365 * 86400; t += 997) comparison.check(t);
  EXPECT_EQ(comparison.mismatches(), 0);
}

TEST_P(LocalTimeTest, AgreesAroundEveryChangeOfOffset) {
  const std::vector<std::int64_t> changes = offsetChanges(k1900, k2040);
  Comparison comparison;
  for (const std::int64_t change : changes) {
    // Walking in from both sides: the memo is made before and after the change.
    for (std::int64_t t = change - 3600; t < change + 3600; ++t) comparison.check(t);
    for (std::int64_t t = change + 600; t > change - 600; --t) comparison.check(t);
  }
  EXPECT_EQ(comparison.mismatches(), 0);
}

TEST_P(LocalTimeTest, AgreesAroundEveryMidnight) {
  Comparison comparison;
  for (std::int64_t t = k1980; t < k1980 + std::int64_t{4} * 366 * 86400; t += 3600) {
    const LocalTime local = fromLibrary(t);
    if (local.time / 10000 != 0) continue;
    // The first hour of a local day: its midnight lies within the last hour.
    const std::int64_t midnight = t - std::int64_t{local.time / 100 % 100} * 60 - local.time % 100;
    for (std::int64_t s = midnight - 3; s <= midnight + 3; ++s) comparison.check(s);
  }
  EXPECT_EQ(comparison.mismatches(), 0);
}

// Asia/Shanghai: no daylight saving since 1991; America/New_York and
// Europe/London: two changes a year; right/UTC: a zone with leap seconds;
// right/Atlantic/Cape_Verde: leap seconds west of Greenwich (UTC-1), where a
// leap second falls at 22:59:60 local time, not at midnight;
// a POSIX rule without the zone database.
INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeTest,
                         ::testing::Values("Asia/Shanghai", "America/New_York", "Europe/London", "right/UTC",
                                           "right/Atlantic/Cape_Verde", "EST5EDT,M3.2.0,M11.1.0"));

class TimeZoneChangeTest : public LocalTimeTest {};

TEST_P(TimeZoneChangeTest, ReloadTimeZoneReachesEveryThreadsMemo) {
  const std::int64_t noon = 1718445600;  // 2024-06-15 10:00 UTC
  std::vector<LocalTime> before(4);
  std::vector<LocalTime> after(4);
  std::vector<std::thread> threads;
  bool reloaded = false;
  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<int> memoised{0};
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&, i] {
      before[i] = fromMemo(noon);
      memoised.fetch_add(1);
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return reloaded; });
      after[i] = fromMemo(noon + 1);
    });
  }
  while (memoised.load() < 4) std::this_thread::yield();
  {
    std::lock_guard<std::mutex> lock(mutex);
    useZone("America/New_York");
    reloaded = true;
  }
  changed.notify_all();
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(before[i], (LocalTime{20240615, 180000})) << "thread " << i;
    EXPECT_EQ(after[i], (LocalTime{20240615, 60001})) << "thread " << i;
  }
}

TEST_P(TimeZoneChangeTest, WithoutReloadTheOldZoneHoldsOnlyToTheEndOfTheMemoisedStretch) {
  const std::int64_t noon = 1718445600;  // 2024-06-15 10:00 UTC, 18:00 in Shanghai
  ASSERT_EQ(fromMemo(noon), (LocalTime{20240615, 180000}));
  setenv("TZ", "America/New_York", 1);
  tzset();
  EXPECT_EQ(fromMemo(noon + 1), (LocalTime{20240615, 180001})) << "inside the stretch: still Shanghai";
  EXPECT_EQ(fromMemo(noon + 86400), (LocalTime{20240616, 60000})) << "the next day: New York";
}

INSTANTIATE_TEST_SUITE_P(FromShanghai, TimeZoneChangeTest, ::testing::Values("Asia/Shanghai"));

TEST(LocalTimeLimits, MomentsWithoutAYyyymmddDateGiveZero) {
  const struct {
    std::int64_t seconds;
    const char* why;
  } cases[] = {
      {INT64_MAX, "localtime_r cannot convert it"},
      {INT64_MIN, "localtime_r cannot convert it"},
      {INT64_C(10000000000000), "a year past 300000: the date does not fit an int"},
      {INT64_C(-10000000000000), "a year before -300000: the date does not fit an int"},
  };
  for (const auto& c : cases) EXPECT_EQ(fromMemo(c.seconds), (LocalTime{0, 0})) << c.why;
}

TEST(LocalTimeLimits, IsTodayComparesTheDecimalDate) {
  utils::setFixedTime(1718445600.5);
  int date = 0;
  int time = 0;
  utils::d8_secondToDateTime(1718445600, date, time);
  const std::string today = std::to_string(date);
  EXPECT_TRUE(utils::isToday(today));
  for (const std::string& other : {std::string(), today + "0", today.substr(1), "0" + today, today + " "}) {
    EXPECT_FALSE(utils::isToday(other)) << "'" << other << "'";
  }
  utils::setFixedTime(std::nullopt);
}

}  // namespace
