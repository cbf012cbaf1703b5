// trix-shots DIR: renders every window of the program in a few states to
// PNG files in DIR, at the device pixel ratio the platform gives
// (scripts/screenshots runs it at 1, 1.5 and 2).
// trix-shots DIR LOAD REPS: renders the main window alone after that
// computation and prints the path of its picture (scripts/dev run without
// a display).
#include <QApplication>
#include <cstdio>

#include "tools/shots/shots.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "Utilisation : trix-shots DOSSIER [POIDS REPS]\n");
    return 2;
  }
  const trix::ShotSink sink{QString::fromLocal8Bit(argv[1])};
  if (argc == 4) {
    bool ok = false;
    const int reps = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    if (!ok || reps < 1 || reps > 19) {
      std::fprintf(stderr, "trix-shots : REPS va de 1 à 19.\n");
      return 2;
    }
    const QString path = trix::shootComputation(sink, QString::fromLocal8Bit(argv[2]), reps);
    if (path.isEmpty()) {
      std::fprintf(stderr, "trix-shots : l'image n'a pas pu être enregistrée dans %s.\n", argv[1]);
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
  }
  trix::shootMainWindow(sink);
  trix::shootShellWindows(sink);
  trix::shootGraphWindow(sink);
  trix::shootPrintSheet(sink);
  return 0;
}
