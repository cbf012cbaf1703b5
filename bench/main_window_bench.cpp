// From a pick in the repetition list to all 144 cells updated, on the real
// main window (offscreen). Picks alternate between two counts on the same
// load so that every pick rewrites the whole grid.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_main_window
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "ui/main/main_window.h"

namespace {

void BM_PickToCells(benchmark::State& state) {
  trix::MainWindow w;
  w.setMessagePresenter([](QWidget*, const trix::Message&) {});
  w.show();
  w.findChild<QLineEdit*>(QStringLiteral("T1"))->setText(QStringLiteral("102,5"));
  auto* list = w.findChild<QComboBox*>(QStringLiteral("C1"));
  int index = 4;
  for (auto _ : state) {
    index = index == 4 ? 5 : 4;
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  if (w.cellText(1, 1).isEmpty()) state.SkipWithError("grid not filled");
}
BENCHMARK(BM_PickToCells)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
