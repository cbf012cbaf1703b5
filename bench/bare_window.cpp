// The yardstick of the benchmarks: a bare Qt program showing one label, at
// its own size, or one window of each size given ("860x534 577x550"), so
// that a program can be compared with the toolkit alone drawing as many
// pixels as it does. With sizes, it ends once every window has been
// painted; TRIX_REPORT_FIRST_PAINT (platform/qt/first_paint.h) reports on
// the first one.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <memory>
#include <set>
#include <vector>

#include "platform/qt/first_paint.h"

namespace {

// Ends the program once each of `count` windows has been painted.
class AllPainted : public QObject {
 public:
  explicit AllPainted(size_t count) : count_(count) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && painted_.insert(watched).second &&
        painted_.size() == count_)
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
  const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
  for (int i = 1; i < argc; ++i) {
    const auto m = size.match(QString::fromLocal8Bit(argv[i]));
    if (!m.hasMatch()) return 2;
    auto& w = windows.emplace_back(std::make_unique<QLabel>(QStringLiteral("T.R.I.X.")));
    w->resize(m.captured(1).toInt(), m.captured(2).toInt());
  }
  AllPainted allPainted(windows.size());
  for (auto& w : windows) w->installEventFilter(&allPainted);
  if (windows.empty()) windows.emplace_back(std::make_unique<QLabel>(QStringLiteral("T.R.I.X.")));
  for (auto& w : windows) w->show();
  return app.exec();
}
