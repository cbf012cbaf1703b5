/*
 * Only when TRIX_REPORT_FIRST_PAINT is non-empty, an application-wide event filter waits for the
 * first paint of a top-level window, then a zero-delay timer prints the wall-clock nanoseconds and
 * ends the event loop with code 0.
 */
#include "platform/qt/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace trix {

namespace {

class FirstPaintWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen_) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow()) {
        // Set before the timer is queued, so later paints queue no second report.
        seen_ = true;
        // Runs once the whole window has been painted and flushed.
        QTimer::singleShot(0, this, [] {
          const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
          std::printf("first-paint %lld\n", static_cast<long long>(ns));
          std::fflush(stdout);
          QCoreApplication::exit(0);
        });
      }
    }
    // Never consumes the event, so every paint still happens.
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void reportFirstPaintWhenAsked() {
  if (qEnvironmentVariableIsEmpty("TRIX_REPORT_FIRST_PAINT")) return;
  // Parented to qApp, which owns and deletes the filter.
  qApp->installEventFilter(new FirstPaintWatch(qApp));
}

}  // namespace trix
