#pragma once
// A console reporter that also keeps the median of each benchmark, by
// function name, in the unit the benchmark reports.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace trix::bench {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace trix::bench
