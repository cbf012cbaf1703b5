#include "ui/toolkit/off_thread.h"

#include <QEventLoop>
#include <QTimer>
#include <mutex>
#include <system_error>
#include <thread>

namespace trix {

namespace {

enum ExitCode { kDone = 1, kTimedOut = 2 };

// Where the worker tells the waiting thread that it is done. The waiter
// withdraws its receiver, under the lock, before it goes away; a worker that
// ends later finds none and tells no one.
struct Meeting {
  std::mutex lock;
  QObject* receiver = nullptr;
  QEventLoop* loop = nullptr;
};

}  // namespace

Wait runOffThread(std::function<void()> work, std::chrono::milliseconds limit,
                  const Overtime& overtime, QTimer* limitTimer) {
  QEventLoop loop;
  QObject receiver;  // lives on this thread: what it receives runs here
  auto meeting = std::make_shared<Meeting>();
  meeting->receiver = &receiver;
  meeting->loop = &loop;

  auto job = [meeting, work] {
    work();
    const std::lock_guard<std::mutex> hold(meeting->lock);
    if (QEventLoop* l = meeting->loop)
      QMetaObject::invokeMethod(
          meeting->receiver, [l] { l->exit(kDone); }, Qt::QueuedConnection);
  };
  try {
    std::thread(std::move(job)).detach();
  } catch (const std::system_error&) {
    work();  // no thread to be had: wait here, as a plain call does
    return Wait::Done;
  }

  QTimer ownTimer;
  QTimer& timer = limitTimer ? *limitTimer : ownTimer;
  timer.setSingleShot(true);
  bool overtimeStarted = false;
  // Connected for this wait only: the loop's end undoes it.
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    if (overtimeStarted || !overtime.atLimit) {
      loop.exit(kTimedOut);
      return;
    }
    overtimeStarted = true;
    overtime.atLimit();
    timer.start(overtime.grace);
  });
  if (limit != kNoLimit) timer.start(limit);
  const int code = loop.exec();
  timer.stop();

  {
    const std::lock_guard<std::mutex> hold(meeting->lock);
    meeting->receiver = nullptr;
    meeting->loop = nullptr;
  }
  // A word posted before the withdrawal dies with the receiver.
  switch (code) {
    case kDone:
      return Wait::Done;
    case kTimedOut:
      return Wait::TimedOut;
    default:
      return Wait::Interrupted;
  }
}

}  // namespace trix
