// One full grid computation from an empty grid, against a floor made of the
// same number conversions on the same values. Prints the medians and their
// ratio. Run: build/bench/bench_grid
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/grid.h"
#include "platform/numtext.h"

namespace {

void BM_GridComputation(benchmark::State& state) {
  for (auto _ : state) {
    trix::GridModel grid;
    trix::computeGrid(grid, "100", 5);
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BM_GridComputation)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ConversionFloor(benchmark::State& state) {
  trix::ConversionTrace trace;
  trix::GridModel grid;
  trix::computeGrid(grid, "100", 5, &trace);
  state.counters["T_calls"] = static_cast<double>(trace.formatted.size());
  state.counters["N_calls"] = static_cast<double>(trace.parsed.size());
  for (auto _ : state) {
    for (const double x : trace.formatted) benchmark::DoNotOptimize(trix::formatNumber(x));
    for (const std::string& s : trace.parsed) benchmark::DoNotOptimize(trix::parseNumber(s));
  }
}
BENCHMARK(BM_ConversionFloor)->Repetitions(9)->ReportAggregatesOnly(true);

// Keeps the medians while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double grid = reporter.medians["BM_GridComputation"];
  const double floor = reporter.medians["BM_ConversionFloor"];
  if (grid > 0 && floor > 0) {
    std::printf("\nmedian grid computation: %.1f us (target < 50 us)\n", grid / 1000);
    std::printf("median conversion floor: %.1f us\n", floor / 1000);
    std::printf("ratio: %.2f (target < 2)\n", grid / floor);
  }
  return 0;
}
