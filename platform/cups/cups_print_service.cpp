#include "platform/cups/cups_print_service.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cups/cups.h>
#include <dlfcn.h>
#include <type_traits>

namespace trix::printing {

namespace {

// The entry points of the CUPS client library, taken from it once it is
// loaded. Its header only gives their types: the program does not link it.
struct Cups {
  decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&::cupsGetDefault2) getDefault = nullptr;
  decltype(&::cupsFreeDests) freeDests = nullptr;
  decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
  decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
  decltype(&::cupsGetDestMediaByName) getDestMediaByName = nullptr;
  decltype(&::ippNewRequest) newRequest = nullptr;
  decltype(&::ippAddString) addString = nullptr;
  decltype(&::ippAddInteger) addInteger = nullptr;
  decltype(&::cupsDoRequest) doRequest = nullptr;
  decltype(&::ippFindAttribute) findAttribute = nullptr;
  decltype(&::ippGetInteger) getInteger = nullptr;
  decltype(&::ippDelete) deleteIpp = nullptr;
  decltype(&::httpAssembleURIf) assembleUri = nullptr;
  decltype(&::cupsUser) user = nullptr;
  decltype(&::cupsStartDocument) startDocument = nullptr;
  decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
  decltype(&::cupsFinishDocument) finishDocument = nullptr;
  decltype(&::cupsCancelJob2) cancelJob = nullptr;
  decltype(&::cupsLastError) lastError = nullptr;
  decltype(&::cupsServer) server = nullptr;
  decltype(&::ippPort) port = nullptr;
  decltype(&::cupsEncryption) encryption = nullptr;
  decltype(&::httpConnect2) connect = nullptr;
  decltype(&::httpClose) close = nullptr;
  decltype(&::httpSetTimeout) setTimeout = nullptr;
  decltype(&::cupsSetPasswordCB2) setPasswordCB = nullptr;
};

// Loads the library at the first call (from any thread, once); null when it
// is not installed or lacks an entry point.
const Cups* cups() {
  static const Cups* const loaded = []() -> const Cups* {
    void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    static Cups c;
    bool complete = true;
    auto take = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      complete = complete && fn;
    };
    take(c.getNamedDest, "cupsGetNamedDest");
    take(c.getDefault, "cupsGetDefault2");
    take(c.freeDests, "cupsFreeDests");
    take(c.copyDestInfo, "cupsCopyDestInfo");
    take(c.freeDestInfo, "cupsFreeDestInfo");
    take(c.getDestMediaByName, "cupsGetDestMediaByName");
    take(c.newRequest, "ippNewRequest");
    take(c.addString, "ippAddString");
    take(c.addInteger, "ippAddInteger");
    take(c.doRequest, "cupsDoRequest");
    take(c.findAttribute, "ippFindAttribute");
    take(c.getInteger, "ippGetInteger");
    take(c.deleteIpp, "ippDelete");
    take(c.assembleUri, "httpAssembleURIf");
    take(c.user, "cupsUser");
    take(c.startDocument, "cupsStartDocument");
    take(c.writeRequestData, "cupsWriteRequestData");
    take(c.finishDocument, "cupsFinishDocument");
    take(c.cancelJob, "cupsCancelJob2");
    take(c.lastError, "cupsLastError");
    take(c.server, "cupsServer");
    take(c.port, "ippPort");
    take(c.encryption, "cupsEncryption");
    take(c.connect, "httpConnect2");
    take(c.close, "httpClose");
    take(c.setTimeout, "httpSetTimeout");
    take(c.setPasswordCB, "cupsSetPasswordCB2");
    return complete ? &c : nullptr;  // the library stays loaded: its threads may use it
  }();
  return loaded;
}

// The program never gives a password: libcups's own way of getting one reads
// the terminal the program was started from. Kept per thread by libcups.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

using Clock = Attempt::Clock;

// Called each time the server stays silent for kPoll: wait on while the
// attempt lets us.
int keepWaiting(http_t*, void* attempt) {
  return static_cast<const Attempt*>(attempt)->mayWait() ? 1 : 0;
}

// The same for a connection with a deadline of its own.
int beforeDeadline(http_t*, void* deadline) {
  return Clock::now() < *static_cast<const Clock::time_point*>(deadline) ? 1 : 0;
}

constexpr double kPoll = 0.1;        // seconds
constexpr int kConnectLimit = 3000;  // milliseconds

// A connection of the attempt's own to the print server, closed with it.
class Connection {
 public:
  Connection(const Cups& c, Attempt& attempt) : c_(c) {
    c.setPasswordCB(noPassword, nullptr);
    http_ = c.connect(c.server(), c.port(), nullptr, AF_UNSPEC, c.encryption(), 1, kConnectLimit,
                      nullptr);
    if (http_) c.setTimeout(http_, kPoll, keepWaiting, &attempt);
  }
  ~Connection() {
    if (http_) c_.close(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  http_t* http() const { return http_; }

 private:
  const Cups& c_;
  http_t* http_ = nullptr;
};

// A connection opened once the attempt is abandoned, for one request whose
// answer is waited for until `deadline`; the request is sent however near
// the deadline is.
class LateConnection {
 public:
  LateConnection(const Cups& c, Clock::time_point deadline)
      : c_(c), deadline_(std::max(deadline, Clock::now() + kLeast)) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    const auto left = duration_cast<milliseconds>(deadline_ - Clock::now()).count();
    c.setPasswordCB(noPassword, nullptr);
    http_ = c.connect(c.server(), c.port(), nullptr, AF_UNSPEC, c.encryption(), 1,
                      static_cast<int>(std::clamp<long long>(left, 1, kConnectLimit)), nullptr);
    if (http_) c.setTimeout(http_, kPoll, beforeDeadline, &deadline_);
  }
  ~LateConnection() {
    if (http_) c_.close(http_);
  }
  LateConnection(const LateConnection&) = delete;
  LateConnection& operator=(const LateConnection&) = delete;
  http_t* http() const { return http_; }

 private:
  // Enough to connect to a local server and send a request.
  static constexpr std::chrono::milliseconds kLeast{300};

  const Cups& c_;
  Clock::time_point deadline_;
  http_t* http_ = nullptr;
};

// Whether the print server takes connections (asked after a failure whose
// code does not tell).
bool serverReachable(const Cups& c) {
  http_t* http = c.connect(c.server(), c.port(), nullptr, AF_UNSPEC, c.encryption(), 1,
                           kConnectLimit, nullptr);
  if (!http) return false;
  c.close(http);
  return true;
}

// A request about `printer`, with its URI and the user's name; the caller
// sends it. Asked by name as the server knows it, never through a lookup of
// the library's own, which would look further over a connection without the
// attempt's limits when the server does not answer.
// With a `job`, the request is about that job of the printer.
ipp_t* printerRequest(const Cups& c, ipp_op_t op, const std::string& printer, int job = 0) {
  char uri[HTTP_MAX_URI];
  c.assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", c.port(),
                "/printers/%s", printer.c_str());
  ipp_t* request = c.newRequest(op);
  c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  if (job > 0) c.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  c.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
  return request;
}

JobState jobStateOf(int ippState) {
  switch (ippState) {
    case IPP_JSTATE_PENDING:
      return JobState::Pending;
    case IPP_JSTATE_HELD:
      return JobState::Held;
    case IPP_JSTATE_PROCESSING:
      return JobState::Processing;
    case IPP_JSTATE_STOPPED:
      return JobState::Stopped;
    case IPP_JSTATE_CANCELED:
      return JobState::Canceled;
    case IPP_JSTATE_ABORTED:
      return JobState::Aborted;
    case IPP_JSTATE_COMPLETED:
      return JobState::Completed;
    default:
      return JobState::Unknown;
  }
}

// The printer's state (IPP_PSTATE_...), or 0 when the server does not tell.
int printerState(const Cups& c, http_t* http, const std::string& printer) {
  ipp_t* request = printerRequest(c, IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
  c.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
              "printer-state");
  ipp_t* response = c.doRequest(http, request, "/");
  int state = 0;
  if (response && c.lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
    if (ipp_attribute_t* a = c.findAttribute(response, "printer-state", IPP_TAG_ENUM))
      state = c.getInteger(a, 0);
  if (response) c.deleteIpp(response);
  return state;
}

bool printerExists(const Cups& c, http_t* http, const std::string& printer) {
  return printerState(c, http, printer) != 0;
}

const Outcome kUnreachable{Status::Refused,
                           Refusal::Unreachable,
                           static_cast<int>(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE),
                           {}};

// The outcome of the last call, which failed. The library gives a bare
// "internal error" for a server it cannot reach and for a printer that is
// gone: ask which, unless the attempt is over.
Outcome refused(const Cups& c, http_t* http, const Attempt& attempt, const std::string& printer) {
  const ipp_status_t status = c.lastError();
  Outcome o{Status::Refused, refusalOfIppStatus(status), static_cast<int>(status), printer};
  if (o.refusal == Refusal::Other && !attempt.abandoned()) {
    if (!serverReachable(c))
      o.refusal = Refusal::Unreachable;
    else if (!printer.empty() && !printerExists(c, http, printer))
      o.refusal = Refusal::NoSuchPrinter;
  }
  return o;
}

Margins a4Margins(const Cups& c, http_t* http, cups_dest_t* dest) {
  Margins m;
  cups_dinfo_t* info = c.copyDestInfo(http, dest);
  if (!info) return m;
  cups_size_t size;
  std::memset(&size, 0, sizeof size);
  if (c.getDestMediaByName(http, dest, info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &size))
    m = {size.left, size.top, size.right, size.bottom};
  c.freeDestInfo(info);
  return m;
}

// One submission, over a connection of its own.
class CupsExchange : public PrintService::Exchange {
 public:
  CupsExchange(const Cups& c, Attempt& attempt, std::string printer)
      : c_(c), attempt_(attempt), connection_(c, attempt), printer_(std::move(printer)) {}

  http_t* http() const { return connection_.http(); }

  // One request, so that the job exists only from it on.
  int createJob(const std::string& jobName, Outcome& failure) override {
    ipp_t* request = printerRequest(c_, IPP_OP_CREATE_JOB, printer_);
    // No options: the page is printed as it is, at its own size.
    c_.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, jobName.c_str());
    ipp_t* response = c_.doRequest(http(), request, ("/printers/" + printer_).c_str());
    int job = 0;
    if (response && c_.lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
      if (ipp_attribute_t* a = c_.findAttribute(response, "job-id", IPP_TAG_INTEGER))
        job = c_.getInteger(a, 0);
    if (response) c_.deleteIpp(response);
    if (job <= 0) failure = refused(c_, http(), attempt_, printer_);
    return job;
  }

  Outcome sendDocument(int job, std::string_view pdf, const std::string& jobName) override {
    const char* name = printer_.c_str();
    bool written = c_.startDocument(http(), name, job, jobName.c_str(), CUPS_FORMAT_PDF, 1) ==
                   HTTP_STATUS_CONTINUE;
    for (size_t at = 0; written && at < pdf.size(); at += kChunk)
      written = c_.writeRequestData(http(), pdf.data() + at, std::min(kChunk, pdf.size() - at)) ==
                HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = c_.finishDocument(http(), name);
    if (!written || finished > IPP_STATUS_OK_EVENTS_COMPLETE)
      return refused(c_, http(), attempt_, printer_);
    // Past the limit the answer may not be the document's: what became of
    // the job is asked afresh.
    if (attempt_.abandoned()) return {Status::NoAnswer, Refusal::None, 0, printer_};
    // A paused printer keeps the job until it resumes.
    const bool paused = printerState(c_, http(), printer_) == IPP_PSTATE_STOPPED;
    return {paused ? Status::Queued : Status::Accepted, Refusal::None, 0, printer_};
  }

  JobState jobState(int job) override {
    // The submission's connection may be in the middle of a request given up.
    const LateConnection late(c_, attempt_.questionsUntil());
    if (!late.http()) return JobState::Unknown;
    ipp_t* request = printerRequest(c_, IPP_OP_GET_JOB_ATTRIBUTES, printer_, job);
    c_.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-state");
    ipp_t* response = c_.doRequest(late.http(), request, "/");
    JobState state = JobState::Unknown;
    if (response && c_.lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
      if (ipp_attribute_t* a = c_.findAttribute(response, "job-state", IPP_TAG_ENUM))
        state = jobStateOf(c_.getInteger(a, 0));
    if (response) c_.deleteIpp(response);
    return state;
  }

  // Without purging: the job stays in the server's history as cancelled,
  // and a job already printed stays printed.
  bool cancelJob(int job) override {
    if (!attempt_.abandoned()) return cancelOn(http(), job);
    const LateConnection late(c_, attempt_.end());
    return late.http() && cancelOn(late.http(), job);
  }

 private:
  static constexpr size_t kChunk = 64 * 1024;

  bool cancelOn(http_t* http, int job) {
    return c_.cancelJob(http, printer_.c_str(), job, 0) <= IPP_STATUS_OK_EVENTS_COMPLETE;
  }

  const Cups& c_;
  Attempt& attempt_;
  Connection connection_;
  std::string printer_;
};

class CupsPrintService : public PrintService {
 public:
  explicit CupsPrintService(std::string queue) : queue_(std::move(queue)) {}

  Lookup defaultPrinter(Attempt& attempt) override {
    const Cups* c = cups();
    if (!c) return {std::nullopt, {Status::NoPrinter, Refusal::None, 0, {}}};
    const Connection connection(*c, attempt);
    http_t* http = connection.http();
    if (!http) return {std::nullopt, kUnreachable};
    cups_dest_t* dest = c->getNamedDest(http, nullptr, nullptr);
    if (!queue_.empty()) {
      if (dest) c->freeDests(1, dest);
      dest = c->getNamedDest(http, queue_.c_str(), nullptr);
      if (!dest) return {std::nullopt, refused(*c, http, attempt, queue_)};
    }
    if (!dest) {
      // "No default" is also what a server that stops answering gives: ask
      // the server itself which one it is.
      c->getDefault(http);
      const ipp_status_t status = c->lastError();
      if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) return {std::nullopt, kUnreachable};
      if (refusalOfIppStatus(status) == Refusal::NeedsPassword)
        return {std::nullopt,
                {Status::Refused, Refusal::NeedsPassword, static_cast<int>(status), {}}};
      return {std::nullopt, {Status::NoPrinter, Refusal::None, 0, {}}};
    }
    Printer p{dest->name, a4Margins(*c, http, dest)};
    c->freeDests(1, dest);
    return {std::move(p), {}};
  }

 protected:
  std::unique_ptr<Exchange> open(const Printer& printer, Attempt& attempt,
                                 Outcome& failure) override {
    const Cups* c = cups();
    if (!c) {
      failure = {Status::NoPrinter, Refusal::None, 0, printer.name};
      return nullptr;
    }
    auto exchange = std::make_unique<CupsExchange>(*c, attempt, printer.name);
    if (!exchange->http()) {
      failure = kUnreachable;
      failure.printer = printer.name;
      return nullptr;
    }
    return exchange;
  }

 private:
  std::string queue_;
};

}  // namespace

Refusal refusalOfIppStatus(int status) {
  switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
      return Refusal::NotAccepting;
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
      return Refusal::NoSuchPrinter;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
      return Refusal::Unreachable;
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return Refusal::NeedsPassword;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_ACCOUNT_INFO_NEEDED:
    case IPP_STATUS_ERROR_ACCOUNT_CLOSED:
    case IPP_STATUS_ERROR_ACCOUNT_LIMIT_REACHED:
    case IPP_STATUS_ERROR_ACCOUNT_AUTHORIZATION_FAILED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_INFO_NEEDED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_CLOSED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_LIMIT_REACHED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_AUTHORIZATION_FAILED:
      return Refusal::NotAllowed;
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_ERROR:
    case IPP_STATUS_ERROR_DOCUMENT_UNPRINTABLE:
      return Refusal::FormatRefused;
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TEMPORARY:
    case IPP_STATUS_ERROR_TIMEOUT:
      return Refusal::Busy;
    case IPP_STATUS_ERROR_DEVICE:
      return Refusal::PrinterFault;
    default:
      return Refusal::Other;
  }
}

std::shared_ptr<PrintService> cupsPrintService(std::string queue) {
  return std::make_shared<CupsPrintService>(std::move(queue));
}

std::shared_ptr<PrintService> systemPrintService() {
  static const std::shared_ptr<PrintService> service = cupsPrintService();
  return service;
}

}  // namespace trix::printing
