#include "ui/toolkit/off_thread.h"

#include <QPromise>
#include <QThreadPool>

namespace trix {

OffThreadCall::OffThreadCall(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFutureWatcher<void>::finished, this, [this] {
    running_ = false;
    emit finished();
  });
}

OffThreadCall::~OffThreadCall() = default;

bool OffThreadCall::start(std::function<void()> work) {
  if (running_) return false;
  running_ = true;
  // The promise travels with the work: the future's state outlives this
  // object for as long as the call runs.
  auto promise = std::make_shared<QPromise<void>>();
  promise->start();
  watcher_.setFuture(promise->future());
  // A call never queues behind another one that waits on a server or a disk.
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool->activeThreadCount() >= pool->maxThreadCount())
    pool->setMaxThreadCount(pool->activeThreadCount() + 1);
  pool->start([promise, work = std::move(work)] {
    work();
    promise->finish();
  });
  return true;
}

}  // namespace trix
