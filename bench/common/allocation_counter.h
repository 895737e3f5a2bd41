#ifndef TTSERVICE_BENCH_COMMON_ALLOCATION_COUNTER_H_
#define TTSERVICE_BENCH_COMMON_ALLOCATION_COUNTER_H_

#include <cstdint>

#include <benchmark/benchmark.h>

// Counts every call of the global operator new in the benchmark program, so
// that a benchmark can report how many heap allocations one call costs.
std::uint64_t allocationCount();

// Sets the counter "allocs/call": allocations since `before`, per iteration.
void reportAllocationsPerCall(benchmark::State& state, std::uint64_t before);

#endif  // TTSERVICE_BENCH_COMMON_ALLOCATION_COUNTER_H_
