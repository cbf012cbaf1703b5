// One grid computation (load "100", count 5, on an emptied grid) against its
// true floor: the 144 number-to-text conversions of the final cell values,
// one for each text the grid ends with. Both run interleaved in the same
// process; prints both medians, their ratio and the targets.
// Run: build/bench/bench_grid [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/median_reporter.h"
#include "engine/grid.h"
#include "platform/numtext.h"

namespace {

constexpr const char* kLoad = "100";
constexpr int kReps = 5;

void BM_GridComputation(benchmark::State& state) {
  trix::GridModel grid;
  for (auto _ : state) {
    grid.reset();  // as a change of the load empties it
    trix::computeGrid(grid, kLoad, kReps);
    benchmark::DoNotOptimize(grid);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GridComputation)->Repetitions(15)->ReportAggregatesOnly(true);

// The values whose texts the computation leaves in the cells.
std::vector<double> finalValues() {
  trix::GridModel grid;
  trix::computeGrid(grid, kLoad, kReps);
  std::vector<double> values;
  for (int f = 1; f <= trix::kFormulaCount; ++f)
    for (int k = 1; k <= trix::GridModel::rows(f); ++k)
      if (const auto v = trix::parseNumber(grid.cell(f, k).text)) values.push_back(*v);
  return values;
}

void BM_TrueFloor(benchmark::State& state) {
  const std::vector<double> values = finalValues();
  state.counters["T_calls"] = static_cast<double>(values.size());
  for (auto _ : state)
    for (const double x : values) benchmark::DoNotOptimize(trix::formatNumber(x));
}
BENCHMARK(BM_TrueFloor)->Repetitions(15)->ReportAggregatesOnly(true);

using trix::bench::MedianReporter;

}  // namespace

int main(int argc, char** argv) {
  // Interleaved repetitions, so that a load on the machine weighs on both.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double grid = reporter.medians["BM_GridComputation"];
  const double floor = reporter.medians["BM_TrueFloor"];
  if (grid > 0 && floor > 0) {
    std::printf("\nmedian grid computation: %.2f us (target < 50 us)\n", grid / 1000);
    std::printf("median true floor (%zu number-to-text conversions): %.2f us\n",
                finalValues().size(), floor / 1000);
    std::printf("ratio: %.2f (target <= 2)\n", grid / floor);
  }
  return 0;
}
