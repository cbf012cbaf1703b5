#pragma once
// Opens and closes the program's windows: the start-up notice first, then
// the main window, which lives until the program ends; the about and graph
// windows exist at most once each and start afresh at every opening; the
// print sheet is made at the first print and lives until the end.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "ui/print/sheet_printer.h"
#include "ui/shell/framed_window.h"

namespace trix {

class AboutWindow;
class GraphWindow;
class MainWindow;
class NoticeWindow;

class AppWindows : public QObject {
  Q_OBJECT
 public:
  explicit AppWindows(QObject* parent = nullptr);
  ~AppWindows() override;

  // Shows the start-up notice, which hands over to the main window.
  void start();

  // Opens each window once; a window already open is brought to the front
  // and given the focus, its state left as it is. The about window belongs
  // to the main window and opens centred over it: the window manager keeps
  // it above it. Opened during the notice, it opens below the notice and
  // leaves it the keyboard, then belongs to the main window from the
  // hand-over, where it stands; where the program cannot place windows
  // (Wayland), it opens only at the hand-over. The graph window is a window of its own
  // that opens beside the main window. The focus goes back to the main
  // window when either closes.
  void openMain();
  void openAbout();
  void openGraph();

  // Prints the graph window's curve and the main window's cells as they
  // stand, as a job that runs while the windows keep answering. The sheet
  // is made at the first print and kept. While the job runs, "Imprimer"
  // stays pressed, a second print or save is not started, and the graph
  // window closes only once the job has ended.
  void print();
  // Saves the same page as a PDF file that the user chooses, under the same
  // rules.
  void savePdf();
  bool printing() const { return printer_ && printer_->busy(); }

  // Whether the program places and stacks its windows itself; the platform
  // says (not on Wayland) unless told, as tests do.
  void setCanPlaceWindows(bool can) { canPlaceWindows_ = can; }

  // What printing uses instead of the system's printer and dialogs.
  void setPrintServices(PrintServices services) { printServices_ = std::move(services); }

  // Closes every window, then asks to end the program (the main window's
  // "X", the window manager closing it, Ctrl+Q, a signal). A print under
  // way is given up; a save goes on, windows closed, for a limited time.
  void quit();

  NoticeWindow* noticeWindow() const;
  MainWindow* mainWindow() const;
  AboutWindow* aboutWindow() const;
  GraphWindow* graphWindow() const;
  PrintSheet* printSheet() const { return printer_ ? printer_->sheet() : nullptr; }
  // The job that prints and saves, made at the first use.
  SheetPrinter* sheetPrinter() const { return printer_.get(); }

 signals:
  // The user asked to end the program: the windows are closed.
  void quitRequested();
  // After quitRequested(), once no job runs any more: the program may end.
  void readyToEnd();
  // A save the user confirmed did not reach the disk as the program ended;
  // the program should say so and end at once, without waiting for a
  // write stuck in the kernel.
  void pageNotSaved(const QString& path);
  // The start-up notice has been painted on screen.
  void noticeShown();

 private:
  MainWindow* buildMain();
  void prepareMain();
  // F1 opens the about window, Ctrl+Q ends the program, in every window.
  void addShortcuts(QWidget* window);
  // Escape closes an open menu of the window first, then the window.
  static void closeOnEscape(QWidget* window, std::function<bool()> closeMenusFirst);
  static void bringToFront(QWidget* window);
  // To `opener` when it is still on screen, else to the main window.
  void returnFocusOnClose(QWidget* window, QWidget* opener = nullptr);
  // Print or save: the sheet filled from the graph and main windows.
  void useSheet(bool (SheetPrinter::*use)(const SheetContent&, QWidget*));
  void sheetUsed(PrintOutcome outcome);

  bool quitting_ = false;
  bool canPlaceWindows_ = FramedWindow::canPlaceWindows();
  bool aboutAfterNotice_ = false;  // F1 during the notice, where windows cannot be placed
  QPointer<NoticeWindow> notice_;
  QPointer<MainWindow> main_;
  QPointer<MainWindow> prepared_;  // built ahead, hidden until the hand-over
  QPointer<AboutWindow> about_;
  QPointer<GraphWindow> graph_;
  std::unique_ptr<SheetPrinter> printer_;
  std::unique_ptr<QObject> closeHold_;  // the graph window's close, held while a job runs
  std::optional<PrintServices> printServices_;
};

}  // namespace trix
