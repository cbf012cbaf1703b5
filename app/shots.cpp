// trix-shots DIR: renders every window of the program in a few states to
// PNG files in DIR, at the device pixel ratio the platform gives
// (scripts/screenshots runs it at 1, 1.5 and 2).
#include <QApplication>
#include <cstdio>

#include "ui/shots.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "Utilisation : trix-shots DOSSIER\n");
    return 2;
  }
  const trix::ShotSink sink{QString::fromLocal8Bit(argv[1])};
  trix::shootMainWindow(sink);
  trix::shootShellWindows(sink);
  trix::shootGraphWindow(sink);
  trix::shootPrintSheet(sink);
  return 0;
}
