#ifndef TTSERVICE_BENCH_COMMON_SIDE_BY_SIDE_H_
#define TTSERVICE_BENCH_COMMON_SIDE_BY_SIDE_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

// Google Benchmark's console table, plus what the program needs to compare
// its benchmarks with each other after the run: figures measured side by
// side in one run, so that a shared, busy machine loads both alike.
class SideBySideReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Calls per second of all threads together, for the benchmark registered
  // as `name` run on `threads` threads (the median of its repetitions); 0
  // when it did not run.
  double callsPerSecond(const std::string& name, int threads) const;

  // The same for every repetition, in the order they ran; empty when it did
  // not run.
  std::vector<double> repetitions(const std::string& name, int threads) const;

  // Wall-clock nanoseconds per call on one thread; 0 when it did not run.
  double nanosecondsPerCall(const std::string& name) const;

 private:
  std::map<std::pair<std::string, int>, std::vector<double>> callsPerSecond_;
};

// Runs the benchmarks the command line selects, shown by `reporter`.
void runBenchmarks(int argc, char** argv, SideBySideReporter& reporter);

#endif  // TTSERVICE_BENCH_COMMON_SIDE_BY_SIDE_H_
