#include "app/program.h"

#include <QApplication>

#include "app/app_windows.h"
#include "platform/qt/french.h"
#include "ui/shell/artwork.h"

namespace trix {

void setUpProgram(QApplication& app, AppWindows& windows) {
  useFrench(app);
  QApplication::setApplicationName(QStringLiteral("trix"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.trix"));
  // Every window shows the emblem; rendered once the notice is on screen,
  // so that its sizes do not delay the first paint.
  QObject::connect(&windows, &AppWindows::noticeShown, &app,
                   [] { QApplication::setWindowIcon(art::appIcon()); });
  QObject::connect(&windows, &AppWindows::quitRequested, &app, [] { QApplication::exit(0); });
}

}  // namespace trix
