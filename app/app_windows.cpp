#include "app/app_windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QShortcut>
#include <QTimer>

#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/about_window.h"
#include "ui/shell/notice_window.h"
#include "ui/shell/speech.h"

namespace trix {

namespace {

// Long enough for input already on its way; far shorter than a glance at the notice.
constexpr std::chrono::milliseconds kRenderAheadDelay{40};

}  // namespace

AppWindows::AppWindows(QObject* parent) : QObject(parent) {}

AppWindows::~AppWindows() {
  delete prepared_;
  delete graph_;
  delete about_;
  delete main_;
  delete notice_;
}

void AppWindows::start() {
  if (notice_ || main_) return;
  notice_ = new NoticeWindow;
  addShortcuts(notice_);
  connect(notice_, &NoticeWindow::handOver, this, &AppWindows::openMain);
  // The main window is built while the notice counts down, so that the
  // hand-over only shows it.
  connect(notice_, &NoticeWindow::firstPainted, this, &AppWindows::noticeShown);
  connect(notice_, &NoticeWindow::firstPainted, this, &AppWindows::prepareMain);
  notice_->show();
}

MainWindow* AppWindows::buildMain() {
  auto* w = new MainWindow;
  addShortcuts(w);
  connect(w, &MainWindow::quitRequested, this, &AppWindows::quit);
  connect(w, &MainWindow::aboutRequested, this, &AppWindows::openAbout);
  connect(w, &MainWindow::graphRequested, this, &AppWindows::openGraph);
  return w;
}

void AppWindows::prepareMain() {
  if (main_ || prepared_) return;
  prepared_ = buildMain();
  // The rendering ahead waits a moment: an OK typed ahead is taken first and
  // shows the window at once, instead of after a rendering it no longer needs.
  QTimer::singleShot(kRenderAheadDelay, this, [this] {
    if (prepared_) prepared_->prepareFirstShow();
  });
}

void AppWindows::openMain() {
  if (main_) return;
  main_ = prepared_ ? prepared_.data() : buildMain();
  prepared_ = nullptr;
  main_->show();
  // An about window opened from the notice (F1) stays above the main window,
  // where it stands; where the program cannot place it, it opens only now.
  if (about_) {
    const bool aboutHasKeyboard = about_->isActiveWindow();
    about_->becomeTransientFor(main_);
    about_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (!aboutHasKeyboard) main_->activateWindow();
  } else if (aboutAfterNotice_) {
    openAbout();
  }
  aboutAfterNotice_ = false;
}

void AppWindows::openAbout() {
  // During the notice the user is still to answer it: the about window opens
  // below it and leaves it the keyboard, so that "OK" and Return still hand
  // over.
  const bool duringNotice = !main_ && notice_;
  if (duringNotice && !canPlaceWindows_) {
    aboutAfterNotice_ = true;  // it could open over the notice
    return;
  }
  if (about_) {
    if (duringNotice)
      about_->raise();
    else
      bringToFront(about_);
    return;
  }
  // Opened from the main window, it stays above it and out of the window switcher.
  about_ = new AboutWindow(main_);
  if (duringNotice) {
    about_->setOpener(notice_);
    about_->setPlacement(FramedWindow::Placement::BelowOpener);
    about_->setAttribute(Qt::WA_ShowWithoutActivating);
  } else {
    about_->setPlacement(FramedWindow::Placement::OverOpener);
  }
  addShortcuts(about_);
  closeOnEscape(about_, [] { return false; });
  // Closed, it gives the keyboard back to the window it was opened from.
  returnFocusOnClose(about_, QApplication::activeWindow());
  about_->show();
  // Opened from the keyboard in another window, it takes the keyboard; the
  // notice keeps it, even where the system gives it to each new window.
  bringToFront(duringNotice ? static_cast<QWidget*>(notice_) : about_);
}

void AppWindows::openGraph() {
  if (!main_) return;
  if (graph_) {
    bringToFront(graph_);
    return;
  }
  // A window of its own beside the main window, not on it: either can come
  // to the front. Owned here, as it has no parent.
  graph_ = new GraphWindow(main_->cellReader());
  graph_->setOpener(main_);
  graph_->setPlacement(FramedWindow::Placement::BesideOpener);
  addShortcuts(graph_);
  closeOnEscape(graph_, [g = graph_.data()] { return g->closeMenus(); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), graph_), &QShortcut::activated, this,
          &AppWindows::print);
  connect(graph_, &GraphWindow::printRequested, this, &AppWindows::print);
  connect(graph_, &GraphWindow::pdfRequested, this, &AppWindows::savePdf);
  returnFocusOnClose(graph_);
  graph_->show();
}

void AppWindows::addShortcuts(QWidget* window) {
  connect(new QShortcut(QKeySequence(Qt::Key_F1), window), &QShortcut::activated, this,
          &AppWindows::openAbout);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window), &QShortcut::activated, this,
          &AppWindows::quit);
}

void AppWindows::closeOnEscape(QWidget* window, std::function<bool()> closeMenusFirst) {
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, window,
          [window, closeMenusFirst = std::move(closeMenusFirst)] {
            if (!closeMenusFirst()) window->close();
          });
}

void AppWindows::bringToFront(QWidget* window) {
  window->raise();
  window->activateWindow();
}

void AppWindows::returnFocusOnClose(QWidget* window, QWidget* opener) {
  connect(window, &QObject::destroyed, this, [this, back = QPointer<QWidget>(opener)] {
    if (quitting_) return;
    if (back && back->isVisible())
      back->activateWindow();
    else if (main_ && main_->isVisible())
      main_->activateWindow();
  });
}

void AppWindows::quit() {
  if (quitting_) return;
  quitting_ = true;
  const bool working = printing();
  // A box or a file dialog of the job is answered no.
  for (int open = QApplication::topLevelWidgets().size(); working && open > 0; --open) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) break;
    dialog->reject();
  }
  // Nothing stays on screen: the windows opened from the main one go with
  // it. The graph window, held open by the job, is only hidden.
  for (QWidget* w : {static_cast<QWidget*>(graph_.data()), static_cast<QWidget*>(about_.data())})
    if (w) w->close();
  if (graph_) graph_->hide();
  if (main_) main_->hide();
  emit quitRequested();
  if (working)
    printer_->windUp();  // readyToEnd() comes at the job's end
  else
    emit readyToEnd();
}

namespace {

// Holds back the closing of a window while something it started is under
// way; a close asked meanwhile happens when the hold ends.
class CloseHold : public QObject {
 public:
  explicit CloseHold(QWidget* window) : window_(window) { window->installEventFilter(this); }
  ~CloseHold() override {
    if (!window_) return;
    window_->removeEventFilter(this);
    if (closeAsked_) window_->close();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != window_ || e->type() != QEvent::Close) return false;
    e->ignore();
    closeAsked_ = true;
    return true;
  }

 private:
  QPointer<QWidget> window_;
  bool closeAsked_ = false;
};

}  // namespace

void AppWindows::print() { useSheet(&SheetPrinter::print); }

void AppWindows::savePdf() { useSheet(&SheetPrinter::savePdf); }

void AppWindows::useSheet(bool (SheetPrinter::*use)(const SheetContent&, QWidget*)) {
  if (!graph_ || !main_ || quitting_) return;
  if (!printer_) {
    printer_ =
        std::make_unique<SheetPrinter>(printServices_ ? *printServices_ : PrintServices::system());
    connect(printer_.get(), &SheetPrinter::finished, this, &AppWindows::sheetUsed);
    connect(printer_.get(), &SheetPrinter::pageLost, this, &AppWindows::pageNotSaved);
  }
  // One print or save at a time.
  if (!((*printer_).*use)(
          sheetContent(graph_->curveTitle(), graph_->segments(), main_->cellReader()), graph_))
    return;
  // The job's dialogs belong to the graph window: it stays until the end.
  closeHold_ = std::make_unique<CloseHold>(graph_);
  if (use == &SheetPrinter::print) graph_->holdPrintButton(true);
}

void AppWindows::sheetUsed(PrintOutcome outcome) {
  if (graph_) {
    graph_->holdPrintButton(false);
    // A failure shows its own box; a success is only heard.
    if (outcome == PrintOutcome::Printed && !quitting_)
      speech::announce(
          graph_,
          QStringLiteral("Page envoyée à l'imprimante « %1 ».").arg(printer_->lastPrinter()));
    else if (outcome == PrintOutcome::SavedAsPdf && !quitting_)
      speech::announce(graph_, QStringLiteral("Page enregistrée : %1")
                                   .arg(QFileInfo(printer_->lastPdfFile()).fileName()));
  }
  closeHold_.reset();  // a close asked meanwhile happens now
  if (quitting_) emit readyToEnd();
}

NoticeWindow* AppWindows::noticeWindow() const { return notice_.data(); }
MainWindow* AppWindows::mainWindow() const { return main_.data(); }
AboutWindow* AppWindows::aboutWindow() const { return about_.data(); }
GraphWindow* AppWindows::graphWindow() const { return graph_.data(); }

}  // namespace trix
