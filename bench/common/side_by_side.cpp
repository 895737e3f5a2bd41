/*
 * Collects a rate for each benchmark run while the console table is printed, keyed by registered
 * name and thread count, and answers comparisons from those rates afterwards. The queries find
 * nothing until runBenchmarks has passed the reporter through a run.
 */
#include "side_by_side.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

void SideBySideReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregate rows such as means would count repetitions twice, and a zero time cannot be
    // divided by.
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.real_accumulated_time <= 0) continue;
    // Iterations of all threads over the wall-clock time of the run.
    const double rate = static_cast<double>(run.iterations) / run.real_accumulated_time;
    callsPerSecond_[{run.run_name.function_name, static_cast<int>(run.threads)}].push_back(rate);
  }
}

double SideBySideReporter::callsPerSecond(const std::string& name, int threads) const {
  const auto found = callsPerSecond_.find({name, threads});
  if (found == callsPerSecond_.end()) return 0;
  // Works on a copy because nth_element reorders, while repetitions() returns run order. With four
  // rates it picks the third smallest.
  std::vector<double> rates = found->second;
  std::nth_element(rates.begin(), rates.begin() + static_cast<std::ptrdiff_t>(rates.size() / 2), rates.end());
  return rates[rates.size() / 2];
}

std::vector<double> SideBySideReporter::repetitions(const std::string& name, int threads) const {
  const auto found = callsPerSecond_.find({name, threads});
  return found == callsPerSecond_.end() ? std::vector<double>() : found->second;
}

double SideBySideReporter::nanosecondsPerCall(const std::string& name) const {
  const double rate = callsPerSecond(name, 1);
  return rate > 0 ? 1e9 / rate : 0;
}

void runBenchmarks(int argc, char** argv, SideBySideReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows, so whatever remains is an error.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) std::exit(2);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
