// trix-icons DIR: writes the program's icon, the emblem, as PNG files
// DIR/<n>x<n>/apps/org.example.trix.png in the sizes desktops look for.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "ui/shell/artwork.h"

// Paints the emblem onto a transparent square image at each listed size and saves it as a PNG
// under DIR/<size>x<size>/apps. The first failed save ends the run with status 1, and the sizes
// already written stay on disk.
int main(int argc, char** argv) {
  // An offscreen platform is forced only when the environment names none, so the tool runs without
  // a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "Utilisation : trix-icons DOSSIER\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const QString dir = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
    QDir().mkpath(dir);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    trix::art::paintEmblem(p, QRectF(0, 0, size, size));
    p.end();
    if (!image.save(QDir(dir).filePath(QStringLiteral("org.example.trix.png")))) return 1;
  }
  return 0;
}
