#pragma once
// Slow work off the window thread: one call runs on a pooled thread and its
// end is reported on the thread that started it, through a signal. Nothing
// waits for it: the window thread's event loop keeps running.

#include <QFutureWatcher>
#include <QObject>
#include <functional>

namespace trix {

class OffThreadCall : public QObject {
  Q_OBJECT
 public:
  explicit OffThreadCall(QObject* parent = nullptr);
  // Never waits: a call still running goes on with what it owns (capture by
  // value) and its end is told to no one.
  ~OffThreadCall() override;

  // Runs `work` on a thread of the pool; false when a call is running.
  bool start(std::function<void()> work);
  bool running() const { return running_; }

 signals:
  // The call has returned; on the thread of this object.
  void finished();

 private:
  QFutureWatcher<void> watcher_;
  bool running_ = false;
};

}  // namespace trix
