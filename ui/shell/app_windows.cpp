#include "ui/shell/app_windows.h"

#include "ui/main/main_window.h"

namespace trix {

AppWindows::AppWindows(QObject* parent) : QObject(parent) {}

AppWindows::~AppWindows() { delete main_; }

void AppWindows::start() { openMain(); }

MainWindow* AppWindows::mainWindow() const { return main_.data(); }

void AppWindows::openMain() {
  if (main_) return;
  main_ = new MainWindow;
  connect(main_, &MainWindow::quitRequested, this, &AppWindows::quitRequested);
  main_->show();
}

}  // namespace trix
