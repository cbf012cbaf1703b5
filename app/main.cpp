#include <QApplication>

#include "platform/qt/first_paint.h"
#include "platform/qt/french.h"
#include "app/app_windows.h"
#include "app/command_line.h"
#include "ui/shell/artwork.h"

int main(int argc, char** argv) {
  if (const auto status = trix::answerCommandLine(argc, argv)) return *status;
  QApplication app(argc, argv);
  trix::useFrench(app);
  trix::reportFirstPaintWhenAsked();  // start-up benchmark hook (bench/startup.sh)
  QApplication::setApplicationName(QStringLiteral("trix"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.trix"));
  trix::AppWindows windows;
  // Every window shows the emblem; rendered once the notice is on screen,
  // so that its sizes do not delay the first paint.
  QObject::connect(&windows, &trix::AppWindows::noticeShown, &app,
                   [] { QApplication::setWindowIcon(trix::art::appIcon()); });
  QObject::connect(&windows, &trix::AppWindows::quitRequested, &app,
                   [] { QApplication::exit(0); });
  windows.start();
  return app.exec();
}
