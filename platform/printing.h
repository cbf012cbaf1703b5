#pragma once
// The printing system as the program sees it: the default printer, and the
// submission of one PDF document to it. Whatever lies behind (the system's
// print server) is loaded at the first call, so that it costs nothing before
// the first print. Every call may wait on the print server: call them off
// the user-interface thread.

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace trix::printing {

// The edges of an A4 sheet that a printer cannot print on, in hundredths of
// a millimetre.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Margins&, const Margins&) = default;
};

struct Printer {
  std::string name;
  Margins a4;  // zero when the printer does not tell
};

enum class Status {
  Accepted,   // the printer took the job
  Queued,     // the job waits in the queue of a paused printer: it prints on resuming
  Refused,    // the printing system refused the job or failed: see Refusal
  NoAnswer,   // the print server did not answer in time
  NoPrinter,  // no default printer, or no printing system at all
};

// Why the printing system did not take a job, in the program's own terms.
enum class Refusal {
  None,
  NotAccepting,   // the queue accepts no new jobs
  NoSuchPrinter,  // the printer is gone
  Unreachable,    // the print server is stopped or cannot be reached
  NotAllowed,     // the user may not print there
  NeedsPassword,  // the server asks for authentication; the program gives it none
  FormatRefused,  // the printer takes no PDF documents
  Busy,           // the printer or server is busy for now
  PrinterFault,   // the device reports an error
  Other,          // anything else; `code` holds the system's own code
};

struct Outcome {
  Status status = Status::NoPrinter;
  Refusal refusal = Refusal::None;
  int code = 0;         // the print server's status code of a refusal
  std::string printer;  // the printer concerned, when known
  // After NoAnswer: the document may have reached the printer and its
  // cancellation was not confirmed, so a page may still come out.
  bool pageMayPrint = false;

  bool sent() const { return status == Status::Accepted || status == Status::Queued; }
};

// The default printer, or why there is none to use: NoPrinter when none is
// set, Refused when the printing system could not be asked.
struct Lookup {
  std::optional<Printer> printer;
  Outcome failure;
};

// The time one print has, shared by the thread that waits for it and the
// threads that talk to the print server. Once the attempt is abandoned no
// job is created and the job already created is cancelled; the server is
// waited for until the end of the abandonment at most.
class Attempt {
 public:
  using Clock = std::chrono::steady_clock;

  // Abandons the attempt; a request that may have made a job may still
  // wait for its answer until `waitUntil`, to cancel the job.
  void abandon(Clock::time_point waitUntil);
  bool abandoned() const;
  // Whether a wait for the server's answer may go on: always before the
  // abandonment, after it only while a job is at stake.
  bool mayWait() const;
  // Whether the requests under way may have made a job: from the request
  // that creates it on.
  void setJobAtStake(bool atStake);

  // Whether a document was (perhaps) sent and its job is not known to be
  // cancelled.
  bool pageMayPrint() const;
  void setPageMayPrint(bool mayPrint);

 private:
  mutable std::mutex lock_;
  bool abandoned_ = false;
  Clock::time_point waitUntil_{};
  bool jobAtStake_ = false;
  bool pageMayPrint_ = false;
};

class PrintService {
 public:
  virtual ~PrintService() = default;

  // The default printer; gives up once `attempt` may no longer wait.
  virtual Lookup defaultPrinter(Attempt& attempt) = 0;

  // Submits `pdf` (a complete PDF document) to `printer` as one job named
  // `jobName`, printed as it is: no scaling, no fitting to the page. Once
  // `attempt` is abandoned it creates no job and cancels the one it made;
  // it then answers NoAnswer, with pageMayPrint when the document may have
  // been sent and the cancellation was not confirmed.
  Outcome submit(const Printer& printer, std::string_view pdf, const std::string& jobName,
                 Attempt& attempt);

  // One submission's exchange with the print server. Each step may wait on
  // the server, as long as the attempt lets it.
  class Exchange {
   public:
    virtual ~Exchange() = default;
    // Creates the job: its number, or 0 with `failure` set.
    virtual int createJob(const std::string& jobName, Outcome& failure) = 0;
    // Sends the job's document: Accepted or Queued, or why not.
    virtual Outcome sendDocument(int job, std::string_view pdf, const std::string& jobName) = 0;
    // Cancels the job and removes it from the server; true once confirmed.
    virtual bool cancelJob(int job) = 0;
  };

 protected:
  // The exchange of one submission to `printer`, or null with `failure` set.
  virtual std::unique_ptr<Exchange> open(const Printer& printer, Attempt& attempt,
                                         Outcome& failure) = 0;
};

// The system's printing service; shared, safe to call from any thread.
std::shared_ptr<PrintService> systemPrintService();

}  // namespace trix::printing
