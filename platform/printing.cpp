#include "platform/printing.h"

namespace trix::printing {

void Attempt::abandon(Clock::time_point waitUntil) {
  const std::lock_guard<std::mutex> hold(lock_);
  if (abandoned_) return;
  abandoned_ = true;
  waitUntil_ = waitUntil;
}

bool Attempt::abandoned() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return abandoned_;
}

bool Attempt::mayWait() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return !abandoned_ || (jobAtStake_ && Clock::now() < waitUntil_);
}

void Attempt::setJobAtStake(bool atStake) {
  const std::lock_guard<std::mutex> hold(lock_);
  jobAtStake_ = atStake;
}

bool Attempt::pageMayPrint() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return pageMayPrint_;
}

void Attempt::setPageMayPrint(bool mayPrint) {
  const std::lock_guard<std::mutex> hold(lock_);
  pageMayPrint_ = mayPrint;
}

Outcome PrintService::submit(const Printer& printer, std::string_view pdf,
                             const std::string& jobName, Attempt& attempt) {
  const Outcome late{Status::NoAnswer, Refusal::None, 0, printer.name};
  if (attempt.abandoned()) return late;
  Outcome failure{Status::Refused, Refusal::Other, 0, printer.name};
  const std::unique_ptr<Exchange> exchange = open(printer, attempt, failure);
  if (!exchange) return attempt.abandoned() ? late : failure;
  if (attempt.abandoned()) return late;

  attempt.setJobAtStake(true);
  const int job = exchange->createJob(jobName, failure);
  // A job the server made but whose number never came has no document: it
  // cannot print.
  if (job <= 0) return attempt.abandoned() ? late : failure;
  if (attempt.abandoned()) {
    exchange->cancelJob(job);
    return late;
  }
  attempt.setPageMayPrint(true);
  Outcome sent = exchange->sendDocument(job, pdf, jobName);
  if (attempt.abandoned() || !sent.sent()) {
    // Nothing reported as failed may print.
    const bool cancelled = exchange->cancelJob(job);
    attempt.setPageMayPrint(!cancelled);
    if (!attempt.abandoned()) return sent;
    Outcome o = late;
    o.pageMayPrint = !cancelled;
    return o;
  }
  return sent;
}

}  // namespace trix::printing
