#ifndef TTSERVICE_BENCH_COMMON_ALLOCATION_COUNTER_H_
#define TTSERVICE_BENCH_COMMON_ALLOCATION_COUNTER_H_

#include <cstdint>

#include <benchmark/benchmark.h>

// Counts every call of the global operator new in the benchmark program, so
// that a benchmark can report how many heap allocations one call costs.
std::uint64_t allocationCount();

// Sets the counter "allocs/call": allocations since `before`, per iteration.
// In a benchmark run on several threads, thread 0 reports for all of them:
// call it after the measuring loop, which every thread has left by then, with
// the count thread 0 read before its loop.
void reportAllocationsPerCall(benchmark::State& state, std::uint64_t before);

#endif  // TTSERVICE_BENCH_COMMON_ALLOCATION_COUNTER_H_
