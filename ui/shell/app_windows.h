#pragma once
// Opens and closes the program's windows: each exists at most once; the
// main window lives until the program ends.

#include <QObject>
#include <QPointer>

namespace trix {

class MainWindow;

class AppWindows : public QObject {
  Q_OBJECT
 public:
  explicit AppWindows(QObject* parent = nullptr);
  ~AppWindows() override;

  // Shows the first window of the program.
  void start();

  // Opens the main window once; later calls leave it as it is.
  void openMain();

  MainWindow* mainWindow() const;

 signals:
  // The user asked to end the program.
  void quitRequested();

 private:
  QPointer<MainWindow> main_;
};

}  // namespace trix
