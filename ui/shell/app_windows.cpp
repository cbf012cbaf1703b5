/*
 * Keeps one guarded pointer per window: start() shows the notice, whose handOver opens the main
 * window, whose aboutRequested opens the about window, and the main window's quitRequested is
 * passed on.
 */
#include "ui/shell/app_windows.h"

#include "ui/main/main_window.h"
#include "ui/shell/about_window.h"
#include "ui/shell/notice_window.h"

namespace trix {

AppWindows::AppWindows(QObject* parent) : QObject(parent) {}

AppWindows::~AppWindows() {
  // A window already destroyed has a null guarded pointer here, and deleting null does nothing.
  delete about_;
  delete main_;
  delete notice_;
}

void AppWindows::start() {
  if (notice_ || main_) return;
  notice_ = new NoticeWindow;
  connect(notice_, &NoticeWindow::handOver, this, &AppWindows::openMain);
  notice_->show();
}

void AppWindows::openMain() {
  if (main_) return;
  main_ = new MainWindow;
  connect(main_, &MainWindow::quitRequested, this, &AppWindows::quitRequested);
  connect(main_, &MainWindow::aboutRequested, this, &AppWindows::openAbout);
  main_->show();
}

void AppWindows::openAbout() {
  // The about window deletes itself on closing, which clears about_, so the next opening builds a
  // fresh one.
  if (about_) return;
  about_ = new AboutWindow;
  about_->show();
}

NoticeWindow* AppWindows::noticeWindow() const { return notice_.data(); }
MainWindow* AppWindows::mainWindow() const { return main_.data(); }
AboutWindow* AppWindows::aboutWindow() const { return about_.data(); }

}  // namespace trix
