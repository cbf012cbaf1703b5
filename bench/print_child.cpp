// The child processes of bench_print, kept apart from it so that they hold
// only what the program holds (no benchmark library):
//   bench_print_child --cold-pdf FILE     one first print to a PDF file
//   bench_print_child --cold-queue QUEUE  one first print to a print queue
//   bench_print_child --memory FILE       the program, set up as main() does,
//                                         after a PDF save
// A cold print writes its time in ms, whether a library of the printing
// system was loaded ("loaded" or "none") and the graph window's size
// ("577x550"); the program writes the sizes of its main and graph windows.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

#include "app/app_windows.h"
#include "app/program.h"
#include "bench/print_common.h"
#include "ui/main/main_window.h"
#include "ui/shell/notice_window.h"

using namespace trix::bench;

namespace {

bool mapped(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Prints the time of the print and whether a library of the printing
// system came with it.
int coldChild(const std::string& queue, const QString& pdfPath) {
  Plotted p;
  QCoreApplication::processEvents();  // the graph window painted, as the user sees it
  trix::SheetPrinter printer(services(queue, pdfPath));
  const auto start = std::chrono::steady_clock::now();
  const trix::PrintOutcome o = printNow(printer, p.content(), &p.graph);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (!printed(o)) return 1;
  std::printf("%.3f %s %dx%d\n", took.count(),
              mapped("libcups") || mapped("PrintSupport") ? "loaded" : "none", p.graph.width(),
              p.graph.height());
  return 0;
}

// Runs the event loop until `done` holds (at most 10 s).
bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return done();
}

// The program as the user has it, set up as main() sets it up: the notice
// read and confirmed, 100 kg lifted 5 times picked through the list's
// pop-up, the graph window open with formula 2 plotted, the page saved as
// a PDF for want of a printer.
int memoryChild(QApplication& qapp, const QString& pdfPath) {
  trix::AppWindows app;
  trix::setUpProgram(qapp, app);
  app.setPrintServices(services({}, pdfPath));
  bool noticeShown = false;
  QObject::connect(&app, &trix::AppWindows::noticeShown, [&noticeShown] { noticeShown = true; });
  app.start();
  if (!waitFor([&] { return noticeShown; })) return 1;
  QKeyEvent ok(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(app.noticeWindow(), &ok);
  if (!waitFor([&] { return app.mainWindow() && app.mainWindow()->isVisible(); })) return 1;
  QCoreApplication::processEvents();
  trix::MainWindow* main = app.mainWindow();
  main->findChild<QLineEdit*>(QStringLiteral("T1"))->setText(QStringLiteral("100"));
  auto* list = main->findChild<QComboBox*>(QStringLiteral("C1"));
  list->showPopup();
  list->view()->setCurrentIndex(list->model()->index(4, 0));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(list->view(), &enter);
  if (main->cellText(1, 1).isEmpty()) return 1;
  QCoreApplication::processEvents();
  app.openGraph();
  QCoreApplication::processEvents();
  trix::click(app.graphWindow(), "Command2");
  trix::click(app.graphWindow(), "Imprimer");
  if (!waitFor([&] { return !app.printing(); }) || !QFile::exists(pdfPath)) return 1;
  std::printf("%dx%d %dx%d\n", main->width(), main->height(), app.graphWindow()->width(),
              app.graphWindow()->height());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc != 3) return 2;
  QApplication app(argc, argv);
  if (std::strcmp(argv[1], "--cold-pdf") == 0)
    return coldChild({}, QString::fromLocal8Bit(argv[2]));
  if (std::strcmp(argv[1], "--cold-queue") == 0) return coldChild(argv[2], {});
  if (std::strcmp(argv[1], "--memory") == 0)
    return memoryChild(app, QString::fromLocal8Bit(argv[2]));
  return 2;
}
