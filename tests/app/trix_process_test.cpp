// The program started as a process: what its command line answers, and how
// it ends when no graphical session is open.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/small_disk.h"

#if !defined(TRIX_BINARY) || !defined(TRIX_CLI_BINARY)
#error "TRIX_BINARY, TRIX_CLI_BINARY: the paths of the programs under test"
#endif

namespace {

struct Outcome {
  int exitCode = -1;
  QString out, err;
};

// Starts `program` without any graphical session, plus the given variables;
// its standard output goes to `outFile` when one is given.
Outcome runProgram(const QString& program, const QStringList& args,
                   const QStringList& extraEnv = {}, const QString& outFile = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TRIX_REPORT_FIRST_PAINT"})
    env.remove(QString::fromLatin1(name));
  for (const QString& kv : extraEnv) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
  QProcess p;
  p.setProcessEnvironment(env);
  if (!outFile.isEmpty()) p.setStandardOutputFile(outFile, QIODevice::Truncate);
  p.start(program, args);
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

Outcome runTrix(const QStringList& args, const QStringList& extraEnv = {}) {
  return runProgram(QStringLiteral(TRIX_BINARY), args, extraEnv);
}

struct Case {
  const char* what;
  QStringList args;
  QStringList env;
  int exitCode;
  QStringList inOut;          // texts expected on standard output (nothing else if empty)
  QStringList inErr;          // texts expected on standard error (nothing else if empty)
  bool opensWindows = false;  // then Qt may write notes of its own on standard error
  QStringList notInErr = {};
  bool explainedFirst = false;  // standard error starts with the explanation
};

// An offscreen platform whose one screen, "OFF-1", has the given size.
QString offscreenScreen(const QTemporaryDir& dir, int width, int height) {
  const QString path = dir.filePath(QStringLiteral("screen-%1x%2.json").arg(width).arg(height));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(QStringLiteral("{\"screens\": [{\"name\": \"OFF-1\", \"x\": 0, \"y\": 0, "
                            "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                            "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                 .arg(width)
                 .arg(height)
                 .toUtf8());
  return QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + path;
}

TEST(TrixProcess, CommandLineAndStartWithoutDisplay) {
  const QString version = QStringLiteral("trix (T.R.I.X.) " TRIX_VERSION "\n");
  const QStringList usage = {QStringLiteral("Utilisation : trix [--help] [--version]")};
  const QStringList noSession = {
      QStringLiteral("trix : il faut une session graphique (X11 ou Wayland)"),
      QStringLiteral("Sans écran, le même calcul en ligne de commande : trix-cli 100 5")};
  // The first-paint hook ends the program once its first window is drawn.
  const QStringList paintOnce = {QStringLiteral("TRIX_REPORT_FIRST_PAINT=1")};
  const QStringList painted = {QStringLiteral("first-paint ")};
  const QStringList unreachable = {QStringLiteral("trix : impossible d'ouvrir les fenêtres"),
                                   QStringLiteral("trix-cli 100 5")};
  const QStringList english = {QStringLiteral("qt.qpa"), QStringLiteral("Reinstalling"),
                               QStringLiteral("could not"), QStringLiteral("wl_display"),
                               QStringLiteral("XDG_RUNTIME_DIR")};
  QTemporaryDir screens;
  ASSERT_TRUE(screens.isValid());
  // Too small for the main window at factor 1: the warning tells the factor in force.
  const QString small = offscreenScreen(screens, 800, 600);
  const QString usual = offscreenScreen(screens, 1280, 1024);
  const QString tooLarge = QStringLiteral("dépasse la place libre de l'écran principal");

  const Case cases[] = {
      {"aide",
       {"--help"},
       {},
       0,
       {"Utilisation : trix [OPTION...]", "--version", "en ligne de commande : trix-cli 100 5",
        "Codes de sortie : 0 fin normale, 1 pas de session graphique"},
       {}},
      {"aide courte", {"-h"}, {}, 0, {"Utilisation : trix [OPTION...]"}, {}},
      {"version", {"--version"}, {}, 0, {version, "GPL version 3 ou ultérieure"}, {}},
      {"l'aide passe avant une option inconnue",
       {"--help", "--inconnue"},
       {},
       0,
       {"Utilisation : trix [OPTION...]"},
       {}},
      {"option inconnue",
       {"--inconnue"},
       {},
       2,
       {},
       QStringList{"trix : option inconnue « --inconnue »."} + usage},
      {"option inconnue à un tiret",
       {"-x"},
       {},
       2,
       {},
       QStringList{"option inconnue « -x »"} + usage},
      {"option à caractères de contrôle, montrée échappée",
       {"--\x1b[2J\u202e"},
       {},
       2,
       {},
       QStringList{"option inconnue « --\\x1B[2J\\u202E »"} + usage},
      {"argument en trop", {"100"}, {}, 2, {}, QStringList{"argument inattendu « 100 »"} + usage},
      {"option de Qt sans sa valeur",
       {"-style"},
       {},
       2,
       {},
       QStringList{"l'option « -style » attend une valeur"} + usage},
      {"sans session graphique", {}, {}, 1, {}, noSession},
      {"une option de Qt n'ouvre pas de session", {"-style", "Fusion"}, {}, 1, {}, noSession},
      {"plateforme choisie par -platform",
       {"-platform", "offscreen", "-style", "Fusion", "-reverse"},
       paintOnce,
       0,
       painted,
       {},
       true},
      {"plateforme choisie par --platform",
       {"--platform", "offscreen"},
       paintOnce,
       0,
       painted,
       {},
       true},
      {"plateforme choisie par QT_QPA_PLATFORM",
       {},
       paintOnce + QStringList{"QT_QPA_PLATFORM=offscreen"},
       0,
       painted,
       {},
       true},
      // Each of these made the toolkit crash or hide every window.
      {"facteur d'échelle négatif ignoré",
       {},
       paintOnce + QStringList{"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=-1"},
       0,
       painted,
       {"trix : QT_SCALE_FACTOR « -1 » est ignoré : il faut un nombre de 0,25 à 8"},
       true},
      {"facteur d'échelle qui n'est pas un nombre ignoré",
       {},
       paintOnce + QStringList{"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=nan"},
       0,
       painted,
       {"QT_SCALE_FACTOR « nan » est ignoré"},
       true},
      // Each screen's factor is guarded as QT_SCALE_FACTOR is, in both forms;
      // the main window then opens at factor 1.
      {"facteur d'écran inutilisable ignoré",
       {},
       paintOnce + QStringList{small, "QT_SCREEN_SCALE_FACTORS=100"},
       0,
       painted,
       {"trix : QT_SCREEN_SCALE_FACTORS « 100 » est ignoré : il faut un nombre de 0,25 à 8",
        "au facteur d'échelle 1, la fenêtre principale (860 × 534 pixels) " + tooLarge},
       true},
      {"facteur d'écran nommé inutilisable ignoré",
       {},
       paintOnce + QStringList{small, "QT_SCREEN_SCALE_FACTORS=OFF-1=1e9;DP-1=2"},
       0,
       painted,
       {"QT_SCREEN_SCALE_FACTORS « OFF-1=1e9 » est ignoré", "au facteur d'échelle 1, "},
       true},
      // Qt cannot change its factor once started: a window too large is told of.
      {"fenêtre plus grande que l'écran",
       {},
       paintOnce + QStringList{usual, "QT_SCALE_FACTOR=7.9"},
       0,
       painted,
       {"trix : au facteur d'échelle 7,9, la fenêtre principale (6794 × 4219 pixels) " + tooLarge,
        "Le plus grand facteur qui la laisse entière est 1,48 (QT_SCALE_FACTOR=1.48)."},
       true},
      {"fenêtre qui tient sur l'écran",
       {},
       paintOnce + QStringList{usual, "QT_SCALE_FACTOR=1.25"},
       0,
       painted,
       {},
       true,
       {tooLarge, "ignoré"}},
      // A session named but out of reach: French, status 1, no abort, none
      // of the toolkit's English nor its libraries' before it.
      {"serveur X qui ne répond pas",
       {},
       {"DISPLAY=:9876"},
       1,
       {},
       QStringList{"DISPLAY=:9876", "WAYLAND_DISPLAY non défini"} + unreachable,
       false,
       english,
       true},
      {"socket Wayland absente",
       {},
       {"WAYLAND_DISPLAY=/nonexistent/wayland-9"},
       1,
       {},
       QStringList{"WAYLAND_DISPLAY=/nonexistent/wayland-9", "qt6-wayland"} + unreachable,
       false,
       english,
       true},
      {"socket Wayland absente, plateforme Wayland demandée",
       {},
       {"WAYLAND_DISPLAY=nonexistent", "QT_QPA_PLATFORM=wayland"},
       1,
       {},
       QStringList{"WAYLAND_DISPLAY=nonexistent", "QT_QPA_PLATFORM=wayland"} + unreachable,
       false,
       english,
       true},
      {"plateforme inconnue",
       {},
       {"QT_QPA_PLATFORM=nulle-part"},
       1,
       {},
       QStringList{"QT_QPA_PLATFORM=nulle-part"} + unreachable,
       false,
       english,
       true},
      {"écran choisi par -display",
       {"-display", ":9876"},
       {},
       1,
       {},
       QStringList{"-display :9876"} + unreachable,
       false,
       english,
       true},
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
    // Its hints name only commands that a fresh machine has with the
    // package: no virtual X server, which it does not bring.
    EXPECT_FALSE(r.out.contains("xvfb") || r.err.contains("xvfb"));
    for (const QString& s : c.notInErr)
      EXPECT_FALSE(r.err.contains(s, Qt::CaseInsensitive)) << r.err.toStdString();
    if (c.explainedFirst) {
      EXPECT_TRUE(r.err.startsWith(unreachable.front())) << r.err.toStdString();
    }
  }
}

// Output that does not reach its file is an error of its own, with a
// message, for both programs and whatever they were asked.
TEST(TrixProcess, OutputThatCannotBeWrittenEndsWithAnError) {
  const QString trix = QStringLiteral(TRIX_BINARY), cli = QStringLiteral(TRIX_CLI_BINARY);
  auto expectLost = [](const Outcome& r, const char* program) {
    EXPECT_EQ(r.exitCode, 3);
    // After any message of the run itself.
    EXPECT_TRUE(r.err.endsWith(QString::fromUtf8(program) +
                               " : la sortie n'a pas pu être écrite (le disque est plein).\n"))
        << r.err.toStdString();
  };
  struct Case {
    QString program;
    QStringList args;
    const char* name;
  };
  const Case cases[] = {
      {trix, {"--help"}, "trix"},      {trix, {"--version"}, "trix"},
      {cli, {"100", "5"}, "trix-cli"}, {cli, {"--csv", "100", "5"}, "trix-cli"},
      {cli, {"--help"}, "trix-cli"},   {cli, {"600", "3"}, "trix-cli"},
  };
  if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
    for (const Case& c : cases) {
      SCOPED_TRACE((c.name + (" " + c.args.join(' '))).toStdString());
      expectLost(runProgram(c.program, c.args, {}, QStringLiteral("/dev/full")), c.name);
    }
  }

  // A small disk filled up: the file stays empty, and the command says so.
  QTemporaryDir dir;
  const trix::test::SmallDisk disk(QFile::encodeName(dir.path()).toStdString());
  if (!disk.mounted())
    GTEST_SKIP() << "no small disk: mounting a 64 KiB tmpfs needs the right to mount";
  QFile filler(dir.filePath(QStringLiteral("filler")));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
  while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
  }
  filler.close();
  const QString out = dir.filePath(QStringLiteral("out.csv"));
  expectLost(runProgram(cli, {"--csv", "100", "5"}, {}, out), "trix-cli");
  EXPECT_EQ(QFileInfo(out).size(), 0);
  filler.remove();  // room again: the same command succeeds
  const Outcome fine = runProgram(cli, {"--csv", "100", "5"}, {}, out);
  EXPECT_EQ(fine.exitCode, 0);
  EXPECT_GT(QFileInfo(out).size(), 100);
}

}  // namespace
