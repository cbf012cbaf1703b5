// The yardstick of the benchmarks: a bare Qt program showing one label, at
// its own size, or one window of each size given ("860x534 577x550"), so
// that a program can be compared with the toolkit alone drawing as many
// pixels as it does. With sizes, it ends once every window has been
// painted; TRIX_REPORT_FIRST_PAINT (app/first_paint/first_paint.h) reports on
// the first one.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "app/first_paint/first_paint.h"

namespace {

// Ends the program once each of `count` windows has been painted.
class AllPainted : public QObject {
 public:
  explicit AllPainted(size_t count) : count_(count) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && painted_.insert(watched).second && painted_.size() == count_)
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }

 private:
  size_t count_;
  std::set<QObject*> painted_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  trix::reportFirstPaintWhenAsked();
  std::vector<std::unique_ptr<QLabel>> windows;
  // Nothing beyond the label itself is loaded: the sizes are read by hand.
  for (int i = 1; i < argc; ++i) {
    int width = 0;
    int height = 0;
    char rest = 0;
    if (std::sscanf(argv[i], "%dx%d%c", &width, &height, &rest) != 2 || width <= 0 || height <= 0)
      return 2;
    auto& w = windows.emplace_back(std::make_unique<QLabel>(QStringLiteral("T.R.I.X.")));
    w->resize(width, height);
  }
  AllPainted allPainted(windows.size());
  for (auto& w : windows) w->installEventFilter(&allPainted);
  if (windows.empty()) windows.emplace_back(std::make_unique<QLabel>(QStringLiteral("T.R.I.X.")));
  for (auto& w : windows) w->show();
  return app.exec();
}
