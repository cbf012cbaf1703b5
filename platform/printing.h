#pragma once
// The printing system as the program sees it: the default printer, and the
// submission of one PDF document to it. Whatever lies behind (the system's
// print server) is loaded at the first call, so that it costs nothing before
// the first print. Every call may wait on the print server: call them off
// the user-interface thread.

#include <memory>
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

  bool sent() const { return status == Status::Accepted || status == Status::Queued; }
};

// The default printer, or why there is none to use: NoPrinter when none is
// set, Refused when the printing system could not be asked.
struct Lookup {
  std::optional<Printer> printer;
  Outcome failure;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  virtual Lookup defaultPrinter() = 0;
  // Submits `pdf` (a complete PDF document) to `printer` as one job named
  // `jobName`, printed as it is: no scaling, no fitting to the page.
  virtual Outcome submit(const Printer& printer, std::string_view pdf,
                         const std::string& jobName) = 0;
};

// The system's printing service; shared, safe to call from any thread.
std::shared_ptr<PrintService> systemPrintService();

}  // namespace trix::printing
