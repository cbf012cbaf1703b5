#pragma once
// Opens and closes the program's windows: the start-up notice first, then
// the main window, which lives until the program ends; the about and graph
// windows exist at most once each and start afresh at every opening.

#include <QObject>
#include <QPointer>

namespace trix {

class AboutWindow;
class MainWindow;
class NoticeWindow;

class AppWindows : public QObject {
  Q_OBJECT
 public:
  explicit AppWindows(QObject* parent = nullptr);
  ~AppWindows() override;

  // Shows the start-up notice, which hands over to the main window.
  void start();

  // Opens each window once; while open, a window is left as it is.
  void openMain();
  void openAbout();

  NoticeWindow* noticeWindow() const;
  MainWindow* mainWindow() const;
  AboutWindow* aboutWindow() const;

 signals:
  // The user asked to end the program.
  void quitRequested();

 private:
  QPointer<NoticeWindow> notice_;
  QPointer<MainWindow> main_;
  QPointer<AboutWindow> about_;
};

}  // namespace trix
