// The printing service against a real print server of the test's own, on a
// private port. One asks for a password before it takes a job: the print
// runs in a child started on a terminal of its own (a pseudo-terminal), where
// the print library's own password prompt would show and wait. The others
// answer through a proxy that can hold the server's answers back, and the
// test makes the time limit come when it wants.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "tests/cups/answer_proxy.h"
#include "platform/cups/cups_print_service.h"

namespace {

namespace fs = std::filesystem;
using namespace trix::printing;
using Clock = std::chrono::steady_clock;

constexpr char kProbe[] = "--print-probe";
constexpr char kCupsd[] = "/usr/sbin/cupsd";

// The child: one print of a page on the default printer, the lookup and the
// submission each on a thread of its own as in the program; writes
// "outcome STATUS REFUSAL".
int probe() {
  const auto service = cupsPrintService();
  Attempt attempt;
  Lookup lookup;
  std::thread([&] { lookup = service->defaultPrinter(attempt); }).join();
  Outcome o = lookup.failure;
  if (lookup.printer)
    std::thread([&] {
      o = service->submit(*lookup.printer, "%PDF-1.4\n%%EOF\n", "essai", attempt);
    }).join();
  std::printf("outcome %d %d\n", static_cast<int>(o.status), static_cast<int>(o.refusal));
  return 0;
}

int freePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  close(s);
  return port;
}

bool listening(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return ok;
}

struct ServerSetUp {
  bool password = true;  // jobs need a user name and password
  bool paused = false;   // the printer is stopped: jobs wait in its queue
};

// A print server with one printer, "Bureau", that prints to nothing; its
// jobs may need a user name and password (HTTP Basic); everything else is
// open.
class PrivateServer {
 public:
  explicit PrivateServer(ServerSetUp setUp = {}) {
    char name[] = "/tmp/trix-cups-XXXXXX";
    if (!mkdtemp(name)) return;
    dir_ = name;
    for (const char* d : {"state", "cache", "spool", "tmp"}) fs::create_directory(dir_ / d);
    port_ = freePort();
    std::ofstream(dir_ / "cupsd.conf")
        << "Listen 127.0.0.1:" << port_
        << "\n"
           "LogLevel warn\nWebInterface No\nBrowsing Off\nDefaultAuthType Basic\n"
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n"
        << (setUp.password
                ? "  <Limit Create-Job Print-Job Print-URI Validate-Job Send-Document>\n"
                  "    AuthType Basic\n    Require valid-user\n    Order deny,allow\n  </Limit>\n"
                : "")
        << "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
           "</Policy>\n";
    std::ofstream files(dir_ / "cups-files.conf");
    files << "ServerRoot " << dir_.string() << "\n";
    for (const auto& [key, sub] : {std::pair{"StateDir", "state"},
                                   {"CacheDir", "cache"},
                                   {"RequestRoot", "spool"},
                                   {"TempDir", "tmp"}})
      files << key << " " << (dir_ / sub).string() << "\n";
    files << "ErrorLog " << (dir_ / "error_log").string() << "\nAccessLog "
          << (dir_ / "access_log").string() << "\nPageLog " << (dir_ / "page_log").string()
          << "\nFileDevice Yes\n";
    files.close();
    std::ofstream(dir_ / "printers.conf")
        << "<DefaultPrinter Bureau>\nDeviceURI file:///dev/null\nState "
        << (setUp.paused ? "Stopped" : "Idle") << "\nAccepting Yes\nShared No\n</DefaultPrinter>\n";

    pid_ = fork();
    if (pid_ == 0) {
      const std::string conf = (dir_ / "cupsd.conf").string();
      const std::string filesConf = (dir_ / "cups-files.conf").string();
      execl(kCupsd, "cupsd", "-f", "-c", conf.c_str(), "-s", filesConf.c_str(), nullptr);
      _exit(127);
    }
    // Setting up, not measuring: the server has ten seconds to listen.
    for (const auto until = Clock::now() + std::chrono::seconds(10); Clock::now() < until;) {
      if (listening(port_)) {
        up_ = true;
        return;
      }
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~PrivateServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  bool up() const { return up_; }
  int port() const { return port_; }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
  pid_t pid_ = -1;
  int port_ = 0;
  bool up_ = false;
};

struct Terminal {
  std::string shown;  // what the child wrote on its terminal
  bool ended = false;
};

// Runs this program's probe on a terminal of its own, against `server`.
Terminal printOnATerminal(const PrivateServer& server) {
  Terminal t;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(server.port())).c_str(), 1);
    setenv("HOME", server.dir().c_str(), 1);  // no lpoptions of the user's
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    execl("/proc/self/exe", "probe", kProbe, nullptr);
    _exit(127);
  }
  if (child < 0) return t;
  // A guard, not a measure: a child that waits on its terminal is stopped.
  const auto until = Clock::now() + std::chrono::seconds(30);
  char buffer[256];
  bool gone = false;
  while (!gone && Clock::now() < until) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = read(master, buffer, sizeof buffer);
    gone = n <= 0;  // the child has ended: its terminal is gone
    if (!gone) t.shown.append(buffer, static_cast<size_t>(n));
  }
  if (!gone) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  t.ended = gone && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  close(master);
  return t;
}

TEST(PrivatePrintServer, AskingForAPasswordFailsAtOnceWithoutPromptingOnTheTerminal) {
  if (access(kCupsd, X_OK) != 0) GTEST_SKIP() << "no print server installed (cupsd)";
  PrivateServer server;
  if (!server.up()) GTEST_SKIP() << "the private print server did not start";
  const Terminal t = printOnATerminal(server);
  EXPECT_TRUE(t.ended) << "the print waited on its terminal: " << t.shown;
  EXPECT_EQ(t.shown.find("Password"), std::string::npos) << t.shown;
  EXPECT_NE(t.shown.find("outcome " + std::to_string(static_cast<int>(Status::Refused)) + " " +
                         std::to_string(static_cast<int>(Refusal::NeedsPassword))),
            std::string::npos)
      << t.shown;
}

// While it lives, libcups's threads talk to `port` on the loopback, with
// no settings of the user's.
class ServerForThisProcess {
 public:
  ServerForThisProcess(int port, const fs::path& home) {
    save("CUPS_SERVER", "127.0.0.1:" + std::to_string(port));
    save("HOME", home.string());
    for (const char* name : {"PRINTER", "LPDEST"}) save(name, {});
  }
  ~ServerForThisProcess() {
    for (const auto& [name, value] : saved_)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
  }
  ServerForThisProcess(const ServerForThisProcess&) = delete;
  ServerForThisProcess& operator=(const ServerForThisProcess&) = delete;

 private:
  void save(const std::string& name, const std::string& value) {
    const char* old = getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value.empty())
      unsetenv(name.c_str());
    else
      setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// What `lpstat -W WHICH -o` lists of the server's jobs.
std::string jobsListed(const PrivateServer& server, const char* which) {
  const std::string command =
      "lpstat -h 127.0.0.1:" + std::to_string(server.port()) + " -W " + which + " -o 2>/dev/null";
  std::string listed;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) listed.append(buffer, n);
    pclose(p);
  }
  return listed;
}

// Waits until the server lists a job among its finished ones (a guard, not
// a measure).
bool waitForFinishedJob(const PrivateServer& server) {
  for (const auto until = Clock::now() + std::chrono::seconds(30); Clock::now() < until;) {
    if (jobsListed(server, "completed").find("Bureau-1") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// One print as the program makes it: the lookup, then the submission, each
// on a thread of its own; the test says when the time limit comes.
class Print {
 public:
  Print() {
    std::thread([this] { lookup_ = service_->defaultPrinter(attempt_); }).join();
    if (lookup_.printer)
      worker_ = std::thread([this] {
        outcome_ = service_->submit(*lookup_.printer, "%PDF-1.4\n%%EOF\n", "essai", attempt_);
      });
  }
  ~Print() {
    if (worker_.joinable()) worker_.join();
  }
  bool started() const { return worker_.joinable(); }
  // The time limit: the outcome is to be known `grace` later.
  void limit(std::chrono::milliseconds grace) { attempt_.abandon(Clock::now() + grace); }
  const Outcome& outcome() {
    if (worker_.joinable()) worker_.join();
    return outcome_;
  }

 private:
  const std::shared_ptr<PrintService> service_ = cupsPrintService();
  Attempt attempt_;
  Lookup lookup_;
  Outcome outcome_;
  std::thread worker_;
};

constexpr std::chrono::milliseconds kGrace{4500};

bool haveServerAndLpstat() {
  return access(kCupsd, X_OK) == 0 && access("/usr/bin/lpstat", X_OK) == 0;
}

TEST(PrivatePrintServer, APausedPrinterKeepsThePageWaitingInItsQueue) {
  if (!haveServerAndLpstat()) GTEST_SKIP() << "no print server installed (cupsd, lpstat)";
  PrivateServer server({.password = false, .paused = true});
  if (!server.up()) GTEST_SKIP() << "the private print server did not start";
  const ServerForThisProcess here(server.port(), server.dir());
  Print print;
  ASSERT_TRUE(print.started());
  EXPECT_EQ(print.outcome().status, Status::Queued);
  EXPECT_NE(jobsListed(server, "not-completed").find("Bureau-1"), std::string::npos);
}

// The server takes the document but its answer never comes: at the limit
// the job's state is asked on a fresh connection. A printed page is told as
// printed and stays in the history; a page still waiting is cancelled before
// the failure is told, and stays in the history as cancelled.
TEST(PrivatePrintServer, AtTheLimitAPrintedPageIsPrintedAndAWaitingOneCancelled) {
  if (!haveServerAndLpstat()) GTEST_SKIP() << "no print server installed (cupsd, lpstat)";
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "waiting on a paused printer" : "printed");
    PrivateServer server({.password = false, .paused = paused});
    if (!server.up()) GTEST_SKIP() << "the private print server did not start";
    trix::AnswerProxy proxy(server.port());
    proxy.holdFrom(trix::kSendDocument);
    const ServerForThisProcess here(proxy.port(), server.dir());
    Print print;
    ASSERT_TRUE(print.started());
    ASSERT_TRUE(proxy.waitForHeldAnswer());
    if (!paused) {
      ASSERT_TRUE(waitForFinishedJob(server));
    }
    print.limit(kGrace);
    const Outcome& o = print.outcome();
    EXPECT_EQ(proxy.requests(trix::kGetJobAttributes), 1);
    if (paused) {
      EXPECT_EQ(o.status, Status::NoAnswer);
      EXPECT_FALSE(o.pageMayPrint);
      EXPECT_EQ(proxy.requests(trix::kCancelJob), 1);
    } else {
      EXPECT_EQ(o.status, Status::Accepted);
      EXPECT_EQ(proxy.requests(trix::kCancelJob), 0);
    }
    // Kept, printed or cancelled, as soon as the outcome is known.
    EXPECT_NE(jobsListed(server, "completed").find("Bureau-1"), std::string::npos);
  }
}

// A server that stops answering once it has the document: the job's state
// never comes, the page may still come out, and the cancellation is sent all
// the same, so that the server drops the job when it gets to it.
TEST(PrivatePrintServer, AServerThatStopsAnsweringStillGetsTheCancellation) {
  if (!haveServerAndLpstat()) GTEST_SKIP() << "no print server installed (cupsd, lpstat)";
  PrivateServer server({.password = false, .paused = true});
  if (!server.up()) GTEST_SKIP() << "the private print server did not start";
  trix::AnswerProxy proxy(server.port());
  proxy.holdFrom(trix::kSendDocument);
  const ServerForThisProcess here(proxy.port(), server.dir());
  Print print;
  ASSERT_TRUE(print.started());
  ASSERT_TRUE(proxy.waitForHeldAnswer());
  proxy.holdEverything();
  print.limit(std::chrono::milliseconds(1000));
  const Outcome& o = print.outcome();
  EXPECT_EQ(o.status, Status::NoAnswer);
  EXPECT_TRUE(o.pageMayPrint);
  EXPECT_EQ(proxy.requests(trix::kGetJobAttributes), 1);
  EXPECT_EQ(proxy.requests(trix::kCancelJob), 1);
  EXPECT_TRUE(waitForFinishedJob(server));  // cancelled by the server, unanswered
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == kProbe) return probe();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
