#include <QDir>
#include <QFile>

#include "tools/shots/shots.h"
#include "ui/print/print_sheet.h"
#include "ui/toolkit/text.h"
#include "engine/formulas.h"

namespace trix {

namespace {

// The curve of formula `f` as the graph window plots it from `cells`.
SheetContent plotted(int f, const CellReader& cells) {
  curve::Segments segments;
  if (const auto values = curve::valueTexts([&](int row) { return cells(f, row).toStdString(); }))
    for (int k = 1; k <= curve::kPoints; ++k)
      if (const auto y = curve::ordinateOfText((*values)[static_cast<size_t>(k - 1)]))
        curve::setPoint(segments, k, *y);
  return sheetContent(toQString(formula(f).curveTitle), segments, cells);
}

// The time printed on the sheet: SOURCE_DATE_EPOCH when set, so that the
// page can be rendered again identically; else now.
QDateTime printedAt() {
  bool ok = false;
  const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
  return ok ? QDateTime::fromSecsSinceEpoch(epoch) : QDateTime::currentDateTime();
}

}  // namespace

void shootPrintSheet(const ShotSink& sink) {
  PrintSheet sheet;
  sheet.fill(plotted(2, computedCells("100", 5)), printedAt());
  QDir().mkpath(sink.dir);
  QFile pdf(QDir(sink.dir).filePath(QStringLiteral("print-sheet.pdf")));
  if (pdf.open(QIODevice::WriteOnly)) pdf.write(sheet.pdf({}, QStringLiteral("T.R.I.X.")));
}

}  // namespace trix
