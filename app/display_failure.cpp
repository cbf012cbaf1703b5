#include "app/display_failure.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/echo.h"

namespace trix {

namespace {

// The process's message handler is a plain function: what it needs is
// kept here, set before the toolkit starts. It is ours only while the
// application object is being made, which is when the toolkit's fatal
// failure to start its platform is turned into the explanation; once the
// application exists, the handler that was there before is back.
QtMessageHandler previousHandler = nullptr;
bool handling = false;
std::string explanation;

// While the platform starts, standard error goes to a file in memory: the
// platform's libraries write English of their own there (libwayland's
// "error: XDG_RUNTIME_DIR is invalid…", the toolkit's "Failed to create
// wl_display"), which a failure drops and a start that succeeds passes on.
int realStderr = -1;
int startOutput = -1;

void writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void holdStartOutput() {
  std::fflush(stderr);
  startOutput = ::memfd_create("trix-start", MFD_CLOEXEC);
  if (startOutput < 0) return;
  realStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (realStderr < 0 || ::dup2(startOutput, STDERR_FILENO) < 0) {
    ::close(startOutput);
    startOutput = -1;
    if (realStderr >= 0) ::close(realStderr);
    realStderr = -1;
  }
}

// Standard error back, with what was held back written to it.
void releaseStartOutput() {
  if (startOutput < 0) return;
  std::fflush(stderr);
  ::dup2(realStderr, STDERR_FILENO);
  ::close(realStderr);
  realStderr = -1;
  char buffer[4096];
  ssize_t n = 0;
  for (off_t at = 0; (n = ::pread(startOutput, buffer, sizeof buffer, at)) > 0; at += n)
    writeAll(STDERR_FILENO, buffer, static_cast<size_t>(n));
  ::close(startOutput);
  startOutput = -1;
}

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::string(name) + " non défini";
  return std::string(name) + "=" + echoArgument(value);
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Until the application object is made, the platform is starting.
  if (QCoreApplication::startingUp()) {
    if (type == QtFatalMsg) {
      std::fflush(stderr);
      writeAll(realStderr >= 0 ? realStderr : STDERR_FILENO, explanation.data(),
               explanation.size());
      // Nothing else was started: no window, no file to close.
      std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
  }
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

std::string displayFailureText(int argc, const char* const* argv) {
  std::string tried =
      variable("DISPLAY") + ", " + variable("WAYLAND_DISPLAY") + ", " + variable("QT_QPA_PLATFORM");
  bool wayland = std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY");
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view name = argv[i];
    while (!name.empty() && name.front() == '-') name.remove_prefix(1);
    if (name != "platform" && name != "display") continue;
    tried += ", -" + std::string(name) + " " + echoArgument(argv[i + 1]);
    if (name == "platform" && std::string_view(argv[i + 1]).substr(0, 7) == "wayland")
      wayland = true;
    ++i;
  }
  if (const char* p = std::getenv("QT_QPA_PLATFORM");
      p && std::string_view(p).find("wayland") != std::string_view::npos)
    wayland = true;
  std::string text =
      "trix : impossible d'ouvrir les fenêtres : la session graphique demandée ne répond pas,\n"
      "ou aucune plateforme graphique utilisable n'a pu démarrer.\n"
      "Essayé avec : " +
      tried +
      ".\n"
      "Vérifiez que le serveur graphique tourne et que ces variables le désignent.\n";
  if (wayland) text += "Sous Wayland, la plateforme demande aussi le paquet qt6-wayland.\n";
  text +=
      "Sans écran, le même calcul en ligne de commande : trix-cli 100 5\n"
      "(pour en savoir plus : trix-cli --help)\n";
  return text;
}

void explainDisplayFailure(int argc, const char* const* argv) {
  explanation = displayFailureText(argc, argv);
  previousHandler = qInstallMessageHandler(onMessage);
  handling = true;
  holdStartOutput();
}

void endStart() {
  if (handling) {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    handling = false;
    explanation.clear();
  }
  releaseStartOutput();
}

}  // namespace trix
