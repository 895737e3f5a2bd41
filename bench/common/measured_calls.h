#ifndef TTSERVICE_BENCH_COMMON_MEASURED_CALLS_H_
#define TTSERVICE_BENCH_COMMON_MEASURED_CALLS_H_

#include <cstdint>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"

// Runs `call` for every iteration, adding its answers into the thread's own
// result (so that threads share no variable and no call is optimised away),
// and reports the allocations per call. One call before the loop puts
// first-use statics out of the way.
template <typename Call>
void measureCalls(benchmark::State& state, Call call) {
  long result = 0;
  result += call();
  const std::uint64_t before = allocationCount();
  for (auto _ : state) result += call();
  benchmark::DoNotOptimize(result);
  reportAllocationsPerCall(state, before);
}

#endif  // TTSERVICE_BENCH_COMMON_MEASURED_CALLS_H_
