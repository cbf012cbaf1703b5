#pragma once
// What bench_print and its child processes share: the print services of a
// print without dialog, and a graph window with a curve plotted.

#include <QDateTime>
#include <QEventLoop>
#include <cstdio>
#include <string>

#include "tools/shots/shots.h"
#include "ui/graph/graph_window.h"
#include "ui/print/sheet_printer.h"
#include "platform/cups/cups_print_service.h"

namespace trix::bench {

// The print services of a print to `queue`, or, without one, to a PDF file
// at `pdfPath`; no dialog.
inline trix::PrintServices services(const std::string& queue, const QString& pdfPath) {
  trix::PrintServices s;
  s.now = [] { return QDateTime::currentDateTime(); };
  if (!queue.empty()) s.printing = trix::printing::cupsPrintService(queue);
  s.offerPdf = [](QWidget*, const QString&) { return true; };
  s.choosePdfFile = [pdfPath](QWidget*, const QString&) { return pdfPath; };
  s.tell = [](QWidget*, const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); };
  return s;
}

// A graph window with the curve of formula 2 for 100 kg lifted 5 times.
struct Plotted {
  trix::CellReader cells = trix::computedCells("100", 5);
  trix::GraphWindow graph{cells};
  Plotted() {
    graph.setAttribute(Qt::WA_DeleteOnClose, false);
    graph.show();
    trix::click(&graph, "Command2");
  }
  trix::SheetContent content() const {
    return trix::sheetContent(graph.curveTitle(), graph.segments(), cells);
  }
};

// Prints, the event loop running until the job has ended; its outcome.
inline trix::PrintOutcome printNow(trix::SheetPrinter& printer, const trix::SheetContent& content,
                                   QWidget* parent) {
  trix::PrintOutcome outcome = trix::PrintOutcome::AlreadyPrinting;
  QEventLoop loop;
  const QMetaObject::Connection c =
      QObject::connect(&printer, &trix::SheetPrinter::finished, &loop, [&](trix::PrintOutcome o) {
        outcome = o;
        loop.quit();
      });
  if (printer.print(content, parent)) loop.exec();
  QObject::disconnect(c);
  return outcome;
}

inline bool printed(trix::PrintOutcome o) {
  return o == trix::PrintOutcome::Printed || o == trix::PrintOutcome::SavedAsPdf;
}

}  // namespace trix::bench
