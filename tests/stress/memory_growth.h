#ifndef TTSERVICE_TESTS_STRESS_MEMORY_GROWTH_H_
#define TTSERVICE_TESTS_STRESS_MEMORY_GROWTH_H_

#include <unistd.h>

#include <cstdio>

namespace ttservice {
namespace testing_stress {

// The resident set of this process in bytes, from /proc/self/statm.
inline long residentBytes() {
  long pages = 0;
  long resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
  std::fclose(statm);
  return read == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

// How much a repeated step grows the resident set: `step` runs `warmUp`
// times (allocators and caches settle), then `count` times more; the answer
// is the growth over the second stretch, in bytes.
template <typename Step>
long growthAfterWarmUp(long warmUp, long count, Step&& step) {
  for (long i = 0; i < warmUp; ++i) step(i);
  const long before = residentBytes();
  for (long i = warmUp; i < warmUp + count; ++i) step(i);
  return residentBytes() - before;
}

constexpr long kMegabyte = 1024L * 1024;

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TTSERVICE_TESTS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TTSERVICE_TESTS_SANITIZED 1
#endif

// Under the address and thread sanitizers freed memory waits in the
// sanitizer's quarantine, so the resident set grows whatever the code does:
// growth is held to a bound only where the code's own memory is what counts.
// The loads and reads still run there, for the sanitizers to watch.
#ifdef TTSERVICE_TESTS_SANITIZED
constexpr bool kGrowthIsMeasured = false;
#else
constexpr bool kGrowthIsMeasured = true;
#endif

// Where growth is not measured the soaks repeat a tenth as often: the
// sanitizers watch the same paths, at many times the cost a step.
constexpr long kSoakDivisor = kGrowthIsMeasured ? 1 : 10;

}  // namespace testing_stress
}  // namespace ttservice

#endif  // TTSERVICE_TESTS_STRESS_MEMORY_GROWTH_H_
