/*
 * Turns a curve and the window's cells into a snapshot of print content, writes that snapshot into
 * the designed page, and paints the page onto paper or into a PDF. The constructor looks up each
 * cell's element once and keeps its index, so `fill` and `cell` reach cells by formula and row
 * without searching names. `fill` must run before painting; otherwise the page shows its designed
 * texts. Painting measures the content, picks a scale that fits the printable area, and hands the
 * elements to `paintSheet` in sheet pixels.
 */
#include "ui/print/print_sheet.h"

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>

#include "ui/print/sheet_paint.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/twips.h"
#include "engine/grid.h"
#include "platform/dates.h"

namespace trix {

namespace {

// Printers give their margins in hundredths of a millimetre.
constexpr double kHundredthsPerMm = 100;
// The PDF's own coordinates: fine enough that nothing is rounded visibly.
constexpr int kPdfDotsPerInch = 1200;

}  // namespace

SheetContent sheetContent(const QString& title, const curve::Segments& segments,
                          const CellReader& cells) {
  // The cell texts start empty and are set below; without a reader every cell stays an empty
  // string.
  SheetContent c{title, segments, {}};
  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= kSheetRows; ++k)
      c.cells[static_cast<size_t>(f - 1)][static_cast<size_t>(k - 1)] =
          cells ? cells(f, k) : QString();
  return c;
}

// The smallest of 1 and the two ratios: content of 12000 × 14000 twips on an area of 11000 × 15000
// gives min(1, 0.917, 1.071) = 0.917, so the height would fit but the width forces a reduction.
double sheetScale(const QSizeF& contentTw, const QSizeF& printableTw) {
  return std::min(
      {1.0, printableTw.width() / contentTw.width(), printableTw.height() / contentTw.height()});
}

PrintSheet::PrintSheet() : page_(designedSheet()) {
  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= kSheetRows; ++k) {
      // The index is the element's distance from the start of `page_`; none of the shown methods
      // adds or removes elements later, so the index stays valid.
      const SheetElement* c = element(QString::fromStdString(cellName(f, k)));
      cells_[static_cast<size_t>(f - 1)][static_cast<size_t>(k - 1)] =
          static_cast<size_t>(c - page_.data());
    }
}

// A linear search that returns the first element of that name.
const SheetElement* PrintSheet::element(const QString& name) const {
  const auto found = std::find_if(page_.begin(), page_.end(),
                                  [&name](const SheetElement& e) { return e.name == name; });
  return found == page_.end() ? nullptr : &*found;
}

SheetElement& PrintSheet::at(const char* name) {
  // The writable element of a name, found through the const lookup and turned back into an index.
  return page_.at(static_cast<size_t>(element(QString::fromLatin1(name)) - page_.data()));
}

void PrintSheet::setText(SheetElement& label, const QString& text) {
  label.content = text;
  // Only the size follows the text; the box keeps its top left, so a label sized to its text grows
  // to the right.
  if (label.fitsText) label.box.setSize(fittedSize(label.font, text));
}

void PrintSheet::fill(const SheetContent& content, const QDateTime& now) {
  setText(at(kTitleName), content.title);
  const QDate d = now.date();
  const QTime t = now.time();
  setText(at(kDateName), QString::fromStdString(formatFrenchDate(d.year(), d.month(), d.day())));
  setText(at(kTimeName), QString::fromStdString(formatTime(t.hour(), t.minute(), t.second())));
  // Kept for the chart, which paints these segments.
  segments_ = content.segments;

  const QColor red(colour::kMarkRed);
  auto cellOf = [this](int f, int k) -> SheetElement& { return page_[cellAt(f, k)]; };
  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= kSheetRows; ++k) {
      SheetElement& c = cellOf(f, k);
      c.content = content.cell(f, k);
      // Every cell goes back to black first, so colours from an earlier fill are cleared before
      // the new marks are set.
      c.ink = QColor(colour::kBlack);  // no mark of an earlier print survives
    }
  // The row of the set: formulas 1 and 2 both give back the load there. Two
  // empty cells match no set.
  for (int k = 1; k <= kSheetRows; ++k)
    if (!cellOf(1, k).content.isEmpty() && cellOf(1, k).content == cellOf(2, k).content)
      for (int f = 1; f <= kFormulaCount; ++f) cellOf(f, k).ink = red;
  // A title that names no formula gives 0, and then no column is marked.
  if (const int plotted = formulaForCurveTitle(content.title.toStdString()))
    for (int k = 1; k <= kSheetRows; ++k) cellOf(plotted, k).ink = red;
}

// The rectangle starts at the corner, so its size runs from the page's origin to the far edges;
// the extra pixel covers the rule's thickness; pixels become twips at the end.
QSizeF PrintSheet::contentSizeTw() const {
  // From the corner and the rule, to every element.
  QRectF drawn(QPointF(0, 0), QPointF(pxF(kRuleLengthTw), pxF(kRuleTopTw) + 1));
  for (const SheetElement& e : page_) drawn |= QRectF(e.box);
  return drawn.size() * kTwipsPerPixel;
}

// Twips become device dots: at 1200 dpi and 1440 twips an inch that is 0.833 dots a twip, so a
// 15-twip pixel is 12.5 dots at scale 1.
void PrintSheet::paintOnPaper(QPainter& p, double dotsPerInch, const QRectF& printableTw) const {
  const double dotsPerTwip = dotsPerInch / kTwipsPerInch;
  const double scale = sheetScale(contentSizeTw(), printableTw.size());
  p.save();
  // The translation comes before the scale, so the printable area's offset stays in device dots
  // and is not scaled with the sheet.
  p.translate(printableTw.topLeft() * dotsPerTwip);
  p.scale(dotsPerTwip * kTwipsPerPixel * scale, dotsPerTwip * kTwipsPerPixel * scale);
  p.setRenderHint(QPainter::Antialiasing);
  paintSheet(p, page_, segments_);
  p.restore();
}

// Margins in hundredths of a millimetre become twips; 500 gives 5 mm, about 283 twips. Left 12000
// and right 0 leave 90 mm of A4's 210 mm, less than half, so the whole page is used.
QRectF printableAreaTw(const printing::Margins& margins) {
  const auto tw = [](int m) { return twipsOfMm(std::max(0, m) / kHundredthsPerMm); };
  const QRectF page(0, 0, PrintSheet::kA4WidthTw, PrintSheet::kA4HeightTw);
  const QRectF area(tw(margins.left), tw(margins.top),
                    page.width() - tw(margins.left) - tw(margins.right),
                    page.height() - tw(margins.top) - tw(margins.bottom));
  if (area.width() < page.width() / 2 || area.height() < page.height() / 2) return page;
  return area;
}

// The writer and the painter live in an inner scope: the painter, declared last, is destroyed
// first and ends the PDF, then the writer goes, before the bytes are returned.
QByteArray PrintSheet::pdf(const printing::Margins& margins, const QString& title) const {
  const QRectF printable = printableAreaTw(margins);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("T.R.I.X."));
    // The whole A4 page is the painter's: the sheet is placed by hand.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The resolution is read back from the writer, so painting uses the resolution the writer
    // actually has.
    writer.setResolution(kPdfDotsPerInch);
    QPainter p(&writer);
    paintOnPaper(p, writer.resolution(), printable);
  }
  return bytes;
}

}  // namespace trix
