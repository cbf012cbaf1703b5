// The child processes of bench_print, kept apart from it so that they hold
// only what the program holds (no benchmark library):
//   bench_print_child --cold-pdf FILE     one first print to a PDF file
//   bench_print_child --cold-queue QUEUE  one first print to a print queue
//   bench_print_child --memory FILE       the program, after a PDF save
// A cold print writes its time in ms and whether a library of the printing
// system was loaded ("loaded" or "none").
#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/app_windows.h"
#include "bench/print_common.h"
#include "ui/main/main_window.h"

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
  const trix::PrintOutcome o = printer.print(p.content(), &p.graph);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (!printed(o)) return 1;
  std::printf("%.3f %s\n", took.count(),
              mapped("libcups") || mapped("PrintSupport") ? "loaded" : "none");
  return 0;
}

// The program as the user has it: main window computed, graph window open
// and plotted, the page saved as a PDF for want of a printer.
int memoryChild(const QString& pdfPath) {
  trix::AppWindows app;
  app.setPrintServices(services({}, pdfPath));
  app.openMain();
  trix::MainWindow* main = app.mainWindow();
  main->findChild<QLineEdit*>(QStringLiteral("T1"))->setText(QStringLiteral("100"));
  // 5 picked through the list's pop-up, as the user does.
  auto* list = main->findChild<QComboBox*>(QStringLiteral("C1"));
  list->showPopup();
  list->view()->setCurrentIndex(list->model()->index(4, 0));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(list->view(), &enter);
  if (main->cellText(1, 1).isEmpty()) return 1;
  app.openGraph();
  trix::click(app.graphWindow(), "Command2");
  trix::click(app.graphWindow(), "Imprimer");
  QCoreApplication::processEvents();
  if (!QFile::exists(pdfPath)) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc != 3) return 2;
  QApplication app(argc, argv);
  if (std::strcmp(argv[1], "--cold-pdf") == 0) return coldChild({}, QString::fromLocal8Bit(argv[2]));
  if (std::strcmp(argv[1], "--cold-queue") == 0) return coldChild(argv[2], {});
  if (std::strcmp(argv[1], "--memory") == 0) return memoryChild(QString::fromLocal8Bit(argv[2]));
  return 2;
}
