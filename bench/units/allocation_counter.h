#ifndef TTSERVICE_BENCH_UNITS_ALLOCATION_COUNTER_H_
#define TTSERVICE_BENCH_UNITS_ALLOCATION_COUNTER_H_

#include <atomic>
#include <cstdint>

// Counts every call of the global operator new in this program, so that a
// benchmark can report how many heap allocations one call costs.
std::uint64_t allocationCount();

#endif  // TTSERVICE_BENCH_UNITS_ALLOCATION_COUNTER_H_
