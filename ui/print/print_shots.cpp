/*
 * Makes a picture of the results sheet: a graph window is built from computed cells and its
 * "Command2" control is clicked, the default printer is redirected to a PDF file in the sink's
 * folder, and the results are printed there.
 */
#include <QDir>
#include <QPrinter>

#include "ui/graph/graph_window.h"
#include "ui/print/print_sheet.h"
#include "ui/shots.h"

namespace trix {

void shootPrintSheet(const ShotSink& sink) {
  const CellReader cells = computedCells("100", 5);
  GraphWindow graph(cells);
  graph.setAttribute(Qt::WA_DeleteOnClose, false);
  click(&graph, "Command2");

  PrintServices services = PrintServices::system();
  const QString path = QDir(sink.dir).filePath(QStringLiteral("print-sheet.pdf"));
  services.defaultPrinter = [path] { return pdfPrinter(path); };
  QDir().mkpath(sink.dir);
  PrintSheet sheet(services);
  printResults(graph, cells, sheet);
}

}  // namespace trix
