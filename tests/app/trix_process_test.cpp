// The program started as a process: what its command line answers, and how
// it ends when no graphical session is open.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#ifndef TRIX_BINARY
#error "TRIX_BINARY: the path of the program under test"
#endif

namespace {

struct Outcome {
  int exitCode = -1;
  QString out, err;
};

// Starts trix without any graphical session, plus the given variables.
Outcome runTrix(const QStringList& args, const QStringList& extraEnv = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                           "TRIX_REPORT_FIRST_PAINT"})
    env.remove(QString::fromLatin1(name));
  for (const QString& kv : extraEnv) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(TRIX_BINARY), args);
  Outcome r;
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.exitCode = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

struct Case {
  const char* what;
  QStringList args;
  QStringList env;
  int exitCode;
  QStringList inOut;  // texts expected on standard output (nothing else if empty)
  QStringList inErr;  // texts expected on standard error (nothing else if empty)
  bool opensWindows = false;  // then Qt may write notes of its own on standard error
  QStringList notInErr = {};
};

TEST(TrixProcess, CommandLineAndStartWithoutDisplay) {
  const QString version = QStringLiteral("trix (T.R.I.X.) " TRIX_VERSION "\n");
  const QStringList usage = {QStringLiteral("Utilisation : trix [--help] [--version]")};
  const QStringList noSession = {
      QStringLiteral("trix : il faut une session graphique (X11 ou Wayland)"),
      QStringLiteral("xvfb-run trix")};
  // The first-paint hook ends the program once its first window is drawn.
  const QStringList paintOnce = {QStringLiteral("TRIX_REPORT_FIRST_PAINT=1")};
  const QStringList painted = {QStringLiteral("first-paint ")};
  const QStringList unreachable = {
      QStringLiteral("trix : impossible d'ouvrir les fenêtres"), QStringLiteral("xvfb-run trix")};
  const QStringList english = {QStringLiteral("qt.qpa"), QStringLiteral("Reinstalling"),
                               QStringLiteral("could not")};

  const Case cases[] = {
      {"aide", {"--help"}, {}, 0,
       {"Utilisation : trix [OPTION...]", "--version", "xvfb-run trix",
        "Codes de sortie : 0 fin normale, 1 pas de session graphique"}, {}},
      {"aide courte", {"-h"}, {}, 0, {"Utilisation : trix [OPTION...]"}, {}},
      {"version", {"--version"}, {}, 0, {version, "GPL version 3 ou ultérieure"}, {}},
      {"l'aide passe avant une option inconnue", {"--help", "--inconnue"}, {}, 0,
       {"Utilisation : trix [OPTION...]"}, {}},
      {"option inconnue", {"--inconnue"}, {}, 2, {},
       QStringList{"trix : option inconnue « --inconnue »."} + usage},
      {"option inconnue à un tiret", {"-x"}, {}, 2, {},
       QStringList{"option inconnue « -x »"} + usage},
      {"option à caractères de contrôle, montrée échappée", {"--\x1b[2J\u202e"}, {}, 2, {},
       QStringList{"option inconnue « --\\x1B[2J\\u202E »"} + usage},
      {"argument en trop", {"100"}, {}, 2, {},
       QStringList{"argument inattendu « 100 »"} + usage},
      {"option de Qt sans sa valeur", {"-style"}, {}, 2, {},
       QStringList{"l'option « -style » attend une valeur"} + usage},
      {"sans session graphique", {}, {}, 1, {}, noSession},
      {"une option de Qt n'ouvre pas de session", {"-style", "Fusion"}, {}, 1, {}, noSession},
      {"plateforme choisie par -platform", {"-platform", "offscreen", "-style", "Fusion",
       "-reverse"}, paintOnce, 0, painted, {}, true},
      {"plateforme choisie par --platform", {"--platform", "offscreen"}, paintOnce, 0,
       painted, {}, true},
      {"plateforme choisie par QT_QPA_PLATFORM", {}, paintOnce + QStringList{
       "QT_QPA_PLATFORM=offscreen"}, 0, painted, {}, true},
      // A session named but out of reach: French, status 1, no abort, none
      // of the toolkit's English.
      {"serveur X qui ne répond pas", {}, {"DISPLAY=:9876"}, 1, {},
       QStringList{"DISPLAY=:9876", "WAYLAND_DISPLAY non défini"} + unreachable, false, english},
      {"socket Wayland absente", {}, {"WAYLAND_DISPLAY=/nonexistent/wayland-9"}, 1, {},
       QStringList{"WAYLAND_DISPLAY=/nonexistent/wayland-9", "qt6-wayland"} + unreachable, false,
       english},
      {"plateforme inconnue", {}, {"QT_QPA_PLATFORM=nulle-part"}, 1, {},
       QStringList{"QT_QPA_PLATFORM=nulle-part"} + unreachable, false, english},
      {"écran choisi par -display", {"-display", ":9876"}, {}, 1, {},
       QStringList{"-display :9876"} + unreachable, false, english},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome r = runTrix(c.args, c.env);
    EXPECT_EQ(r.exitCode, c.exitCode);
    if (c.inOut.isEmpty()) {
      EXPECT_EQ(r.out.toStdString(), "");
    }
    for (const QString& s : c.inOut) EXPECT_TRUE(r.out.contains(s)) << r.out.toStdString();
    if (c.inErr.isEmpty() && !c.opensWindows) {
      EXPECT_EQ(r.err.toStdString(), "");
    }
    for (const QString& s : c.inErr) EXPECT_TRUE(r.err.contains(s)) << r.err.toStdString();
    for (const QString& s : c.notInErr)
      EXPECT_FALSE(r.err.contains(s, Qt::CaseInsensitive)) << r.err.toStdString();
  }
}

}  // namespace
