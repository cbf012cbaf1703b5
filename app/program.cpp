#include "app/program.h"

#include <QApplication>

#include "app/app_windows.h"
#include "ui/shell/artwork.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/french.h"

namespace trix {

void setUpProgram(QApplication& app, AppWindows& windows) {
  useFrench(app);
  // The X11 window class, which the desktop entry matches; screen readers
  // get the product's name.
  QApplication::setApplicationName(QStringLiteral("trix"));
  speech::nameApplication(QStringLiteral("T.R.I.X."));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.trix"));
  // Every window shows the emblem; rendered once the notice is on screen,
  // so that its sizes do not delay the first paint.
  QObject::connect(&windows, &AppWindows::noticeShown, &app,
                   [] { QApplication::setWindowIcon(art::appIcon()); });
  QObject::connect(&windows, &AppWindows::quitRequested, &app, [] { QApplication::exit(0); });
}

}  // namespace trix
