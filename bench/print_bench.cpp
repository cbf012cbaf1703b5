// Fills the print sheet from a plotted graph window and prints it into a
// PDF file, as the print button does. Prints the median.
// Run: build/bench/bench_print
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

#include "ui/graph/graph_window.h"
#include "ui/print/print_sheet.h"
#include "ui/shots.h"

namespace {

double medianNs = 0;

void BM_FillAndPrintToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sheet.pdf");
  const trix::CellReader cells = trix::computedCells("100", 5);
  trix::GraphWindow graph(cells);
  graph.setAttribute(Qt::WA_DeleteOnClose, false);
  trix::click(&graph, "Command2");

  trix::PrintServices services = trix::PrintServices::system();
  services.defaultPrinter = [path] { return trix::pdfPrinter(path); };
  trix::PrintSheet sheet(services);
  for (auto _ : state) {
    if (trix::printResults(graph, cells, sheet) != trix::PrintOutcome::Printed)
      state.SkipWithError("the PDF could not be written");
  }
}
BENCHMARK(BM_FillAndPrintToPdf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.aggregate_name == "median") medianNs = r.GetAdjustedRealTime() * 1e6;  // from ms
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (medianNs > 0)
    std::printf("\nmedian fill and print to PDF: %.1f ms (target < 300 ms)\n", medianNs / 1e6);
  return 0;
}
