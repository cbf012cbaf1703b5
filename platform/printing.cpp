#include "platform/printing.h"

#include <algorithm>

namespace trix::printing {

void Attempt::abandon(Clock::time_point end) {
  const std::lock_guard<std::mutex> hold(lock_);
  if (abandoned_) return;
  abandoned_ = true;
  abandonedAt_ = Clock::now();
  end_ = std::max(end, abandonedAt_);
}

bool Attempt::abandoned() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return abandoned_;
}

Attempt::Clock::time_point Attempt::end() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return end_;
}

Attempt::Clock::time_point Attempt::questionsUntil() const {
  const std::lock_guard<std::mutex> hold(lock_);
  if (!abandoned_) return end_;
  // A short abandonment still leaves the cancellation half of it.
  const Clock::duration share = std::min<Clock::duration>(kCancelShare, (end_ - abandonedAt_) / 2);
  return end_ - share;
}

bool Attempt::mayWait() const {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    if (!abandoned_) return true;
    if (!creatingJob_) return false;
  }
  return Clock::now() < questionsUntil();
}

void Attempt::setCreatingJob(bool creating) {
  const std::lock_guard<std::mutex> hold(lock_);
  creatingJob_ = creating;
}

bool Attempt::pageMayPrint() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return pageMayPrint_;
}

void Attempt::setPageMayPrint(bool mayPrint) {
  const std::lock_guard<std::mutex> hold(lock_);
  pageMayPrint_ = mayPrint;
}

namespace {

// Past the limit, with the document perhaps sent: a page that printed or is
// printing is no failure; a job that still waits is cancelled, and so is one
// whose state did not come, so that a late server drops it.
Outcome afterTheLimit(PrintService::Exchange& exchange, int job, Attempt& attempt, Outcome late) {
  switch (exchange.jobState(job)) {
    case JobState::Completed:
    case JobState::Processing:
    case JobState::Stopped:  // began printing: it goes on when the printer can
      return {Status::Accepted, Refusal::None, 0, late.printer};
    case JobState::Canceled:
    case JobState::Aborted:
      attempt.setPageMayPrint(false);
      return late;
    case JobState::Pending:
    case JobState::Held:
    case JobState::Unknown:
      break;
  }
  const bool cancelled = exchange.cancelJob(job);
  attempt.setPageMayPrint(!cancelled);
  late.pageMayPrint = !cancelled;
  return late;
}

}  // namespace

Outcome PrintService::submit(const Printer& printer, std::string_view pdf,
                             const std::string& jobName, Attempt& attempt) {
  const Outcome late{Status::NoAnswer, Refusal::None, 0, printer.name};
  if (attempt.abandoned()) return late;
  Outcome failure{Status::Refused, Refusal::Other, 0, printer.name};
  const std::unique_ptr<Exchange> exchange = open(printer, attempt, failure);
  if (!exchange) return attempt.abandoned() ? late : failure;
  if (attempt.abandoned()) return late;

  attempt.setCreatingJob(true);
  const int job = exchange->createJob(jobName, failure);
  attempt.setCreatingJob(false);
  // A job the server made but whose number never came has no document: it
  // cannot print.
  if (job <= 0) return attempt.abandoned() ? late : failure;
  if (attempt.abandoned()) {
    // Made too late, still without its document: it cannot print, and is
    // cancelled so that it does not wait in the queue.
    exchange->cancelJob(job);
    return late;
  }
  attempt.setPageMayPrint(true);
  const Outcome sent = exchange->sendDocument(job, pdf, jobName);
  if (attempt.abandoned()) return afterTheLimit(*exchange, job, attempt, late);
  if (sent.sent()) return sent;
  // Nothing reported as failed may print.
  const bool cancelled = exchange->cancelJob(job);
  attempt.setPageMayPrint(!cancelled);
  if (!attempt.abandoned()) return sent;
  Outcome o = late;
  o.pageMayPrint = !cancelled;
  return o;
}

}  // namespace trix::printing
