// What the user waits for when picking a count: from the key press in the
// repetition list to the last changed cell painted and flushed to the
// window, on the real main window with its event loop running, the key sent
// inside the process (bench_xserver times the same at the X server, beside a
// bare Qt floor). Beside it, for comparison, the program's own repaint of the
// whole window with nothing changed: not a floor, since it draws all the
// program draws. Prints both medians, their ratio and the target.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_main_window
//      xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_main_window
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "bench/median_reporter.h"
#include "ui/main/grid_geometry.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/toolkit/twips.h"

namespace {

using trix::GridModel;
using trix::MainWindow;
using Clock = std::chrono::steady_clock;

// Collects, in window coordinates, what the widgets of one window paint.
// Painting and the flush of the window's backing store happen in the same
// pass of the event loop, so once a pass has painted a region, it is on
// its way to the screen.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }

  void reset() { painted_ = QRegion(); }
  bool covers(const QRegion& r) const { return (r - painted_).isEmpty(); }

  // Runs the event loop until `want` has been painted and returns the
  // seconds from `start` to the end of the pass that painted its last part
  // (checking what was painted is left out); a negative value if it never is.
  double runUntilPainted(const QRegion& want, Clock::time_point start) {
    for (int pass = 0; pass < 100000; ++pass) {
      QCoreApplication::processEvents();
      const Clock::time_point end = Clock::now();
      if (covers(want)) return std::chrono::duration<double>(end - start).count();
    }
    return -1;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (w == window_ || window_->isAncestorOf(w))
        painted_ += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(window_, QPoint()));
    }
    return false;
  }

 private:
  QWidget* window_;
  QRegion painted_;
};

// The main window as a user has it before picking: shown, exposed, the
// load typed and the field clicked (which stops its blinking).
struct Scene {
  MainWindow w;
  QComboBox* list = nullptr;
  std::unique_ptr<PaintWatch> watch;
  // Window region of the cells that differ between the two picks.
  QRegion changed;

  Scene() {
    w.setMessagePresenter([](QWidget*, const trix::Message&) {});
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed()) QCoreApplication::processEvents();
    auto* load = w.findChild<QLineEdit*>(QStringLiteral("T1"));
    const QPointF at(load->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, load->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, load->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(load, &press);
    QCoreApplication::sendEvent(load, &release);
    load->setText(QStringLiteral("102,5"));
    list = w.findChild<QComboBox*>(QStringLiteral("C1"));
    watch = std::make_unique<PaintWatch>(&w);

    // The picks alternate between 5 and 6 repetitions; note what differs.
    pickWithKey(5);
    const GridModel five = w.session().grid();
    pickWithKey(6);
    const GridModel six = w.session().grid();
    for (int f = 1; f <= trix::kFormulaCount; ++f)
      for (int k = 1; k <= GridModel::rows(f); ++k)
        if (!(five.cell(f, k) == six.cell(f, k))) changed += cellRect(f, k);
    settle();
  }

  QRect cellRect(int f, int k) const {
    namespace g = trix::grid_tw;
    const QRect r = trix::twRect(g::columnLeft(f), g::rowTop(k), g::kCellWidth,
                                 f == 13 ? g::kLastColumnCellHeight : g::kCellHeight);
    return r.translated(w.client()->mapTo(&w, QPoint()));
  }

  // A pick through the list's own keyboard handling: Down or Up moves to
  // the neighbouring count and activates it, as a user's key press does.
  void pickWithKey(int count) {
    while (list->currentIndex() != count - 1) {
      const auto key = list->currentIndex() < count - 1 ? Qt::Key_Down : Qt::Key_Up;
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
      QCoreApplication::sendEvent(list, &press);
      QCoreApplication::sendEvent(list, &release);
    }
  }

  void settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }
};

Scene* scene = nullptr;

void BM_PickToCellsPainted(benchmark::State& state) {
  Scene& s = *scene;
  if (s.changed.isEmpty()) {
    state.SkipWithError("the two picks change no cell");
    return;
  }
  for (auto _ : state) {
    s.watch->reset();
    const Clock::time_point start = Clock::now();
    s.pickWithKey(s.list->currentIndex() == 4 ? 6 : 5);
    const double seconds = s.watch->runUntilPainted(s.changed, start);
    if (seconds < 0) {
      state.SkipWithError("the changed cells were never painted");
      return;
    }
    state.SetIterationTime(seconds);
  }
  s.settle();
}
BENCHMARK(BM_PickToCellsPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// For comparison: the whole window repainted once, nothing changed. Every
// widget is marked, since an update of a parent leaves its opaque children.
void BM_WholeWindowRepaint(benchmark::State& state) {
  Scene& s = *scene;
  const QRegion all(s.w.rect());
  QList<QWidget*> widgets = s.w.findChildren<QWidget*>();
  widgets.append(&s.w);
  for (auto _ : state) {
    s.watch->reset();
    const Clock::time_point start = Clock::now();
    for (QWidget* w : widgets) w->update();
    const double seconds = s.watch->runUntilPainted(all, start);
    if (seconds < 0) {
      state.SkipWithError("the window was never repainted");
      return;
    }
    state.SetIterationTime(seconds);
  }
  s.settle();
}
BENCHMARK(BM_WholeWindowRepaint)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

using trix::bench::MedianReporter;

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Scene s;
  scene = &s;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  scene = nullptr;
  const double pick = reporter.medians["BM_PickToCellsPainted"];
  const double whole = reporter.medians["BM_WholeWindowRepaint"];
  if (pick > 0 && whole > 0) {
    const QString platform = QGuiApplication::platformName();
    std::printf("\nplatform: %s\n", qPrintable(platform));
    std::printf("median pick -> cells painted: %.0f us%s\n", pick,
                platform == QLatin1String("offscreen") ? " (target <= 1000 us offscreen)" : "");
    std::printf("median whole-window repaint by the program (a comparison, not a floor): %.0f us\n",
                whole);
    std::printf("ratio: %.2f\n", pick / whole);
  }
  return 0;
}
