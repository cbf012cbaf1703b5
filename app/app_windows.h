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
  // stand. The sheet is made at the first print and kept. While the page is
  // being sent the windows stay alive: the graph window closes only once it
  // is sent, and a second print is not started.
  void print();
  // Saves the same page as a PDF file that the user chooses, under the same
  // rules.
  void savePdf();

  // Whether the program places and stacks its windows itself; the platform
  // says (not on Wayland) unless told, as tests do.
  void setCanPlaceWindows(bool can) { canPlaceWindows_ = can; }

  // What printing uses instead of the system's printer and dialogs.
  void setPrintServices(PrintServices services) { printServices_ = std::move(services); }

  // Closes every window, then asks to end the program (the main window's
  // "X", or the window manager closing it).
  void quit();

  NoticeWindow* noticeWindow() const;
  MainWindow* mainWindow() const;
  AboutWindow* aboutWindow() const;
  GraphWindow* graphWindow() const;
  PrintSheet* printSheet() const { return printer_ ? printer_->sheet() : nullptr; }

 signals:
  // The user asked to end the program.
  void quitRequested();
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
  void useSheet(PrintOutcome (SheetPrinter::*use)(const SheetContent&, QWidget*));

  bool quitting_ = false;
  bool canPlaceWindows_ = FramedWindow::canPlaceWindows();
  bool aboutAfterNotice_ = false;  // F1 during the notice, where windows cannot be placed
  QPointer<NoticeWindow> notice_;
  QPointer<MainWindow> main_;
  QPointer<MainWindow> prepared_;  // built ahead, hidden until the hand-over
  QPointer<AboutWindow> about_;
  QPointer<GraphWindow> graph_;
  std::unique_ptr<SheetPrinter> printer_;
  std::optional<PrintServices> printServices_;
};

}  // namespace trix
