#include "app/display_failure.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/echo.h"

namespace trix {

namespace {

// The process's message handler is a plain function: what it needs is
// kept here, set once before the toolkit starts.
QtMessageHandler previousHandler = nullptr;
std::string explanation;

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::string(name) + " non défini";
  return std::string(name) + "=" + echoArgument(value);
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Until the application object is made, the platform is starting.
  if (QCoreApplication::startingUp()) {
    if (type == QtFatalMsg) {
      std::fputs(explanation.c_str(), stderr);
      std::fflush(stderr);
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
}

}  // namespace trix
