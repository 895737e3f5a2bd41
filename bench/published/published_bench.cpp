// Published<T> reads: one object read again and again against 64 objects of
// one type read in turn, on 1 to 8 threads, side by side in one run. The
// read of many objects should cost what the read of one does.
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "side_by_side.h"
#include "ttutils/published.h"

namespace {

struct Value {
  int n;
};

template <int kObjects>
std::vector<std::unique_ptr<ttservice::Published<Value>>>& objects() {
  static std::vector<std::unique_ptr<ttservice::Published<Value>>> all = [] {
    std::vector<std::unique_ptr<ttservice::Published<Value>>> made;
    made.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
      made.push_back(std::make_unique<ttservice::Published<Value>>(std::make_shared<const Value>(Value{i})));
    }
    return made;
  }();
  return all;
}

// Each iteration reads 64 times, over kObjects objects in turn.
template <int kObjects>
void readInTurn(benchmark::State& state) {
  auto& all = objects<kObjects>();
  long sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < 64; ++i) sum += all[i % kObjects]->read()->n;
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * 64);
}

void oneObject(benchmark::State& state) { readInTurn<1>(state); }
void objects64(benchmark::State& state) { readInTurn<64>(state); }

BENCHMARK(oneObject)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(objects64)->ThreadRange(1, 8)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  SideBySideReporter reporter;
  runBenchmarks(argc, argv, reporter);
  std::printf("\nreads per second, 64 objects in turn against one object (1.0: the same cost)\n");
  for (const int threads : {1, 2, 4, 8}) {
    const double one = reporter.callsPerSecond("oneObject", threads);
    const double many = reporter.callsPerSecond("objects64", threads);
    if (one > 0 && many > 0) std::printf("  %d threads: cost ratio %.2f\n", threads, one / many);
  }
  return 0;
}
