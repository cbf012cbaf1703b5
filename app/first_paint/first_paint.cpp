/*
 * Times the program's start when the environment asks for it. A filter on the application sees
 * every event and takes the first top-level window shown as the one to time. Once that window's
 * first paint has been handled, a zero-delay timer prints the measurements. The program then
 * either exits with 0 or, in hand-over mode, posts Return to that window and times the first paint
 * of any other top-level window.
 */
#include "app/first_paint/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace trix {

namespace {

using Clock = std::chrono::steady_clock;

long long epochNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

long long nsSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t).count();
}

// Reads VmHWM in kB as the kernel writes it: "VmHWM:   51234 kB" gives 51234. Gives -1 when the
// file cannot be opened or holds no such line.
long long peakRssKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

void report(const char* name, long long value) {
  // Flushed at once, so each line reaches a pipe before the program exits.
  std::printf("%s %lld\n", name, value);
  std::fflush(stdout);
}

class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(bool handOver, QObject* parent) : QObject(parent), handOver_(handOver) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    // Only the first window shown is recorded; later Show events are ignored.
    if (e->type() == QEvent::Show && !first_) {
      first_ = widget;
      shown_ = Clock::now();
    } else if (e->type() == QEvent::Paint && widget == first_ && !firstPainted_) {
      firstPainted_ = true;
      // Runs once the whole window has been painted and flushed.
      QTimer::singleShot(0, this, [this] {
        report("first-paint", epochNs());
        report("show-to-paint", nsSince(shown_));
        report("peak-rss", peakRssKb());
        if (!handOver_) return QCoreApplication::exit(0);
        // Leave the program the time a person takes to read, then "OK".
        QTimer::singleShot(600, this, [this] {
          // The timed window may have been destroyed during the wait; the run then ends with
          // status 1.
          if (!first_) return QCoreApplication::exit(1);
          pressed_ = Clock::now();
          // Posted rather than sent, so the key reaches the window through the event loop as typed
          // input would.
          QCoreApplication::postEvent(first_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
          QCoreApplication::postEvent(first_,
                                      new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, {}));
        });
      });
    } else if (e->type() == QEvent::Paint && handOver_ && firstPainted_ && widget != first_ &&
               pressed_ != Clock::time_point{} && !secondPainted_) {
      // Set here only for a window other than the timed one, painted after Return was posted;
      // pressed_ keeps its default value until then.
      secondPainted_ = true;
      const QSize size = widget->size();
      QTimer::singleShot(0, this, [this, size] {
        report("handover-to-paint", nsSince(pressed_));
        // Not flushed itself; the flush inside the next report sends it out.
        std::printf("window-size %dx%d\n", size.width(), size.height());
        report("peak-rss", peakRssKb());
        QCoreApplication::exit(0);
      });
    }
    // The filter only watches: every event goes on to its window.
    return false;
  }

 private:
  bool handOver_;
  QPointer<QWidget> first_;
  Clock::time_point shown_;
  Clock::time_point pressed_;
  bool firstPainted_ = false;
  bool secondPainted_ = false;
};

}  // namespace

void reportFirstPaintWhenAsked() {
  // Nothing is installed when the variable is unset or empty.
  if (qEnvironmentVariableIsEmpty("TRIX_REPORT_FIRST_PAINT")) return;
  // Any other non-empty value times only the first paint.
  const bool handOver = qgetenv("TRIX_REPORT_FIRST_PAINT") == "handover";
  qApp->installEventFilter(new FirstPaintWatch(handOver, qApp));
}

}  // namespace trix
