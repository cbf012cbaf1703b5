#include <QApplication>

#include "ui/main/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  trix::MainWindow w;
  QObject::connect(&w, &trix::MainWindow::quitRequested, &app, [] { QApplication::exit(0); });
  w.show();
  return app.exec();
}
