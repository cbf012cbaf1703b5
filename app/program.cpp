#include "app/program.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <unistd.h>

#include "app/app_windows.h"
#include "app/quit_signals.h"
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
  // The program ends once a print or save under way has ended, not when its
  // last window closes; a signal asks the same end as Ctrl+Q.
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(&windows, &AppWindows::readyToEnd, &app, [] { QApplication::exit(0); });
  QObject::connect(&windows, &AppWindows::pageNotSaved, &app, [](const QString& path) {
    std::fputs(pageNotSavedMessage(path).c_str(), stderr);
    // The write may be stuck in the kernel: nothing is waited for.
    ::_exit(1);
  });
  auto* quitSignals = new QuitSignals(&app);
  QObject::connect(quitSignals, &QuitSignals::caught, &windows, &AppWindows::quit);
}

std::string pageNotSavedMessage(const QString& path) {
  return "trix : le fichier PDF « " + QDir::toNativeSeparators(path).toStdString() +
         " » n'a pas pu être enregistré.\n";
}

}  // namespace trix
