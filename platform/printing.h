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

  // Whether the printing system holds the page: it prints, now or once the
  // printer resumes.
  bool sent() const { return status == Status::Accepted || status == Status::Queued; }
};

// The default printer, or why there is none to use: NoPrinter when none is
// set, Refused when the printing system could not be asked.
struct Lookup {
  std::optional<Printer> printer;
  Outcome failure;
};

// What became of a job, as the print server tells it.
enum class JobState {
  Unknown,     // the server did not answer in time
  Pending,     // waits for its turn, or for a paused printer
  Held,        // kept back (a job still without its document is held)
  Processing,  // printing
  Stopped,     // its printing stopped on the way (a printer fault); it goes on after
  Canceled,
  Aborted,    // the server gave it up
  Completed,  // printed
};

// The time one print has, shared by the thread that waits for it and the
// threads that talk to the print server. At the limit the attempt is
// abandoned: no job is made any more, the request under way is given up
// (except the creation of the job, whose number is needed to cancel it),
// and what became of the job is asked on fresh connections until the end
// of the abandonment, when the outcome is reported.
class Attempt {
 public:
  using Clock = std::chrono::steady_clock;

  // Abandons the attempt; the outcome is reported at `end`.
  void abandon(Clock::time_point end);
  bool abandoned() const;
  // When the outcome is reported: the last moment for a cancellation's
  // answer. Far away before the abandonment.
  Clock::time_point end() const;
  // Until when, after the abandonment, the number of the job being created
  // and the state of the job are waited for; the rest of the time is kept
  // for the cancellation's request.
  Clock::time_point questionsUntil() const;
  // Whether a wait for the server's answer on the submission's connection
  // may go on: always before the abandonment; after it only for the number
  // of the job being created, until questionsUntil().
  bool mayWait() const;
  void setCreatingJob(bool creating);

  // Whether a document was (perhaps) sent and its job is not known to be
  // cancelled.
  bool pageMayPrint() const;
  void setPageMayPrint(bool mayPrint);

 private:
  mutable std::mutex lock_;
  bool abandoned_ = false;
  Clock::time_point abandonedAt_{};
  Clock::time_point end_ = Clock::time_point::max();
  bool creatingJob_ = false;
  bool pageMayPrint_ = false;
};

// At most this much of the time after the limit is kept for the
// cancellation of a job, when its state is asked first.
inline constexpr std::chrono::milliseconds kCancelShare{500};

class PrintService {
 public:
  virtual ~PrintService() = default;

  // The default printer; gives up once `attempt` may no longer wait.
  virtual Lookup defaultPrinter(Attempt& attempt) = 0;

  // Submits `pdf` (a complete PDF document) to `printer` as one job named
  // `jobName`, printed as it is: no scaling, no fitting to the page. Once
  // `attempt` is abandoned it creates no job, and asks what became of the
  // one it made: a job printed or printing is Accepted; one that still
  // waits is cancelled, as is one whose state the server does not tell in
  // time (so that a late server drops it). It then answers NoAnswer, with
  // pageMayPrint when the document may have been sent and the cancellation
  // was not confirmed.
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
    // The job's state, asked once the attempt is abandoned, on a connection
    // of its own, until the attempt's questionsUntil() at most.
    virtual JobState jobState(int job) = 0;
    // Cancels the job and keeps its record on the server, so that its
    // history tells what became of it (a job already printed stays printed);
    // true once confirmed. Once the attempt is abandoned, on a connection of
    // its own: the request is sent, and its answer waited for until the
    // attempt's end at most.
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
