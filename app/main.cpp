#include <QApplication>

#include "ui/shell/app_windows.h"
#include "ui/shell/artwork.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trix"));
  QApplication::setApplicationDisplayName(QStringLiteral("T.R.I.X."));
  QApplication::setWindowIcon(trix::art::appIcon());
  trix::AppWindows windows;
  QObject::connect(&windows, &trix::AppWindows::quitRequested, &app,
                   [] { QApplication::exit(0); });
  windows.start();
  return app.exec();
}
