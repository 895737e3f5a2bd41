/*
 * Replaces global operator new and delete so that one process-wide atomic counts the calls of new,
 * and turns the rise since an earlier reading into a per-call figure.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

std::uint64_t allocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void reportAllocationsPerCall(benchmark::State& state, std::uint64_t before) {
  if (state.thread_index() != 0) return;  // counters are summed over the threads
  // iterations() covers this thread alone, hence the factor.
  const double calls = static_cast<double>(state.iterations()) * state.threads();
  state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocationCount() - before) / calls);
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
