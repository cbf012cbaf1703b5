#pragma once
// A printing system that answers as the test says. It may hold the lookup
// of the default printer back until the test lets it go, as a print server
// that hangs does; it may answer a step of the submission only once the
// attempt is given up, as a server that answers every request late does.
// It keeps a record of every job, as a print server's history does: a
// cancelled job stays there, cancelled. The rules of the submission itself
// (no job after the deadline, what is done with a late one) are the
// program's own.

#include <QByteArray>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/printing.h"

namespace trix {

struct FakePrintSystem : printing::PrintService {
  enum class Late { Never, JobCreation, Document };

  std::mutex lock;
  std::condition_variable changed;
  std::optional<printing::Printer> printer = printing::Printer{"Bureau", {}};
  printing::Outcome lookupFailure{printing::Status::NoPrinter, printing::Refusal::None, 0, {}};
  printing::Outcome answer{printing::Status::Accepted, printing::Refusal::None, 0, {}};
  bool hangLookup = false;
  bool released = false;
  bool returned = false;
  int lookups = 0;
  // The step whose answer comes only after the time limit.
  Late late = Late::Never;
  // Called, off the test's thread, each time the server sits on an answer:
  // the test lets the time limit pass.
  std::function<void()> timePasses;
  // The state of the job when asked past the limit (Unknown: no answer).
  printing::JobState stateAtLimit = printing::JobState::Pending;
  bool confirmsCancel = true;
  bool hangCancel = false;  // the cancellation waits until the test lets it go
  bool cancelReleased = false;
  bool ended = false;                      // the last submission has ended
  std::vector<std::string> jobs;           // every job made, never removed
  std::vector<printing::JobState> states;  // the record of each job
  std::vector<QByteArray> documents;
  std::vector<int> cancelled;       // confirmed cancellations
  int cancelRequests = 0;           // every cancellation asked for
  std::vector<int> stateQuestions;  // jobs whose state was asked

  printing::Lookup defaultPrinter(printing::Attempt&) override {
    std::unique_lock<std::mutex> l(lock);
    ++lookups;
    if (hangLookup) changed.wait(l, [this] { return released; });
    returned = true;
    changed.notify_all();
    if (printer) return {printer, {}};
    return {std::nullopt, lookupFailure};
  }

  // Jobs made and not cancelled.
  size_t jobsLeft() {
    const std::lock_guard<std::mutex> l(lock);
    return jobs.size() - cancelled.size();
  }
  // Back to a printer that takes every job, at once.
  void reset() {
    const std::lock_guard<std::mutex> l(lock);
    printer = printing::Printer{"Bureau", {}};
    lookupFailure = {printing::Status::NoPrinter, printing::Refusal::None, 0, {}};
    answer = {printing::Status::Accepted, printing::Refusal::None, 0, {}};
    late = Late::Never;
    stateAtLimit = printing::JobState::Pending;
    confirmsCancel = true;
    jobs.clear();
    states.clear();
    documents.clear();
    cancelled.clear();
    cancelRequests = 0;
    stateQuestions.clear();
  }
  // Lets a held lookup answer, and waits until it has.
  void release() {
    std::unique_lock<std::mutex> l(lock);
    released = true;
    changed.notify_all();
    changed.wait(l, [this] { return returned; });
  }
  // Lets a held cancellation answer, and waits until the submission ends.
  void releaseCancel() {
    std::unique_lock<std::mutex> l(lock);
    cancelReleased = true;
    changed.notify_all();
    changed.wait(l, [this] { return ended; });
  }

 protected:
  struct Exchange : printing::PrintService::Exchange {
    FakePrintSystem& s;
    printing::Attempt& attempt;
    std::string printer;
    Exchange(FakePrintSystem& system, printing::Attempt& a, std::string p)
        : s(system), attempt(a), printer(std::move(p)) {}
    ~Exchange() override {
      const std::lock_guard<std::mutex> l(s.lock);
      s.ended = true;
      s.changed.notify_all();
    }
    // The server's answer to this step comes after the deadline.
    void answerLate(Late step) {
      if (s.late != step) return;
      if (s.timePasses) s.timePasses();
      while (!attempt.abandoned()) std::this_thread::yield();
    }
    int createJob(const std::string& job, printing::Outcome& failure) override {
      answerLate(Late::JobCreation);
      const std::lock_guard<std::mutex> l(s.lock);
      if (s.answer.status == printing::Status::Refused) {  // refused at once
        failure = s.answer;
        failure.printer = printer;
        return 0;
      }
      s.jobs.push_back(job);
      s.states.push_back(printing::JobState::Held);  // until its document comes
      return static_cast<int>(s.jobs.size());
    }
    printing::Outcome sendDocument(int job, std::string_view pdf, const std::string&) override {
      const bool onTime = s.late != Late::Document;
      {
        const std::lock_guard<std::mutex> l(s.lock);
        s.documents.emplace_back(pdf.data(), static_cast<qsizetype>(pdf.size()));
        using printing::JobState;
        using printing::Status;
        s.states[job - 1] = !onTime                               ? s.stateAtLimit
                            : s.answer.status == Status::Queued   ? JobState::Pending
                            : s.answer.status == Status::Accepted ? JobState::Processing
                                                                  : JobState::Held;
      }
      answerLate(Late::Document);
      const std::lock_guard<std::mutex> l(s.lock);
      printing::Outcome o = s.answer;
      o.printer = printer;
      return o;
    }
    printing::JobState jobState(int job) override {
      const std::lock_guard<std::mutex> l(s.lock);
      s.stateQuestions.push_back(job);
      return s.stateAtLimit == printing::JobState::Unknown ? printing::JobState::Unknown
                                                           : s.states[job - 1];
    }
    bool cancelJob(int job) override {
      std::unique_lock<std::mutex> l(s.lock);
      ++s.cancelRequests;
      if (s.hangCancel) {
        if (s.timePasses) s.timePasses();
        s.changed.wait(l, [this] { return s.cancelReleased; });
      }
      if (!s.confirmsCancel) return false;
      using printing::JobState;
      JobState& state = s.states[job - 1];
      // As a print server does: a job that ended stays as it ended.
      if (state == JobState::Completed || state == JobState::Canceled || state == JobState::Aborted)
        return false;
      state = JobState::Canceled;
      s.cancelled.push_back(job);
      return true;
    }
  };

  std::unique_ptr<printing::PrintService::Exchange> open(const printing::Printer& p,
                                                         printing::Attempt& attempt,
                                                         printing::Outcome&) override {
    const std::lock_guard<std::mutex> l(lock);
    ended = false;
    return std::make_unique<Exchange>(*this, attempt, p.name);
  }
};

}  // namespace trix
