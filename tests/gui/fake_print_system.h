#pragma once
// A printing system that answers as the test says. It may hold the lookup
// of the default printer back until the test lets it go, as a print server
// that hangs does.

#include <QByteArray>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/printing.h"

namespace trix {

struct FakePrintSystem : printing::PrintService {
  std::mutex lock;
  std::condition_variable changed;
  std::optional<printing::Printer> printer = printing::Printer{"Bureau", {}};
  printing::Outcome lookupFailure{printing::Status::NoPrinter, printing::Refusal::None, 0, {}};
  printing::Outcome answer{printing::Status::Accepted, printing::Refusal::None, 0, {}};
  bool hangLookup = false;
  bool released = false;
  bool returned = false;
  int lookups = 0;
  std::vector<std::string> jobs;
  std::vector<QByteArray> documents;

  printing::Lookup defaultPrinter() override {
    std::unique_lock<std::mutex> l(lock);
    ++lookups;
    if (hangLookup) changed.wait(l, [this] { return released; });
    returned = true;
    changed.notify_all();
    if (printer) return {printer, {}};
    return {std::nullopt, lookupFailure};
  }
  printing::Outcome submit(const printing::Printer& p, std::string_view pdf,
                           const std::string& job) override {
    const std::lock_guard<std::mutex> l(lock);
    jobs.push_back(job);
    documents.emplace_back(pdf.data(), static_cast<qsizetype>(pdf.size()));
    printing::Outcome o = answer;
    o.printer = p.name;
    return o;
  }
  // Back to a printer that takes every job.
  void reset() {
    const std::lock_guard<std::mutex> l(lock);
    printer = printing::Printer{"Bureau", {}};
    lookupFailure = {printing::Status::NoPrinter, printing::Refusal::None, 0, {}};
    answer = {printing::Status::Accepted, printing::Refusal::None, 0, {}};
  }
  // Lets a held lookup answer, and waits until it has.
  void release() {
    std::unique_lock<std::mutex> l(lock);
    released = true;
    changed.notify_all();
    changed.wait(l, [this] { return returned; });
  }
};

}  // namespace trix
