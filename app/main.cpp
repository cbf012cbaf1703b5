#include <QApplication>
#include <QLabel>

#include "platform/qt/first_paint.h"
#include "ui/shell/artwork.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  trix::reportFirstPaintWhenAsked();  // start-up benchmark hook (bench/startup.sh)
  // Every window shows the emblem; the desktop entry names the program.
  QApplication::setWindowIcon(trix::art::appIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.trix"));
  QLabel label(QStringLiteral("T.R.I.X."));
  label.show();
  return app.exec();
}
