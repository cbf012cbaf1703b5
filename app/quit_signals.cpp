#include "app/quit_signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace trix {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// What a signal handler may reach: the pipe's ends and the handlers it
// replaced, for as long as a QuitSignals lives.
int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> earlier{};

void onSignal(int signal) {
  const int saved = errno;
  const char number = static_cast<char>(signal);
  // A full pipe already holds a request to end.
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &action, &earlier[i]);
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  for (size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &earlier[i], nullptr);
  delete notifier_;
  for (int& end : pipeEnds) {
    ::close(end);
    end = -1;
  }
}

void QuitSignals::readPipe() {
  char number = 0;
  while (::read(pipeEnds[0], &number, 1) == 1) emit caught(number);
}

}  // namespace trix
