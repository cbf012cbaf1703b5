#pragma once
// The printed results sheet: one page with the product's name, the plotted
// curve and its title, the date and time, and the 130 cells of rows A to J.
// It is data, never a window: filled at each print, then painted as vectors
// at true size from the top left of the printable area, scaled down only
// when its content does not fit there.

#include <QByteArray>
#include <QDateTime>
#include <QPainter>
#include <array>

#include "ui/print/sheet_layout.h"
#include "ui/common/cell_reader.h"
#include "ui/toolkit/twips.h"
#include "engine/curve.h"
#include "engine/formulas.h"
#include "platform/printing.h"

namespace trix {

// What a print shows: the plotted curve's title and segments, and the texts
// of the cells of rows A to J, as they stand when the print starts.
struct SheetContent {
  QString title;
  curve::Segments segments;
  std::array<std::array<QString, kSheetRows>, kFormulaCount> cells;  // [formula - 1][row - 1]

  const QString& cell(int f, int row) const {
    return cells.at(static_cast<size_t>(f - 1)).at(static_cast<size_t>(row - 1));
  }
};

// The content of a print from a curve and the main window's cells.
SheetContent sheetContent(const QString& title, const curve::Segments& segments,
                          const CellReader& cells);

class PrintSheet {
 public:
  PrintSheet();

  // Sheet size in twips.
  static constexpr int kWidthTw = kSheetWidthTw;
  static constexpr int kHeightTw = kSheetHeightTw;
  // A4 paper in twips.
  static constexpr double kA4WidthTw = twipsOfMm(210);
  static constexpr double kA4HeightTw = twipsOfMm(297);

  // Fills the sheet: title, date and time of `now`, the curve, then the 130
  // cells, all black, with the matched row and the plotted column in red.
  void fill(const SheetContent& content, const QDateTime& now);

  // Size in twips of what the sheet draws, from its top left corner to its
  // rightmost and lowest element.
  QSizeF contentSizeTw() const;

  // Paints the page on a device of `dotsPerInch` whose origin is the top
  // left of the paper, into `printableTw` (twips from that corner): at true
  // size when the content fits it, else scaled down to fit.
  void paintOnPaper(QPainter& p, double dotsPerInch, const QRectF& printableTw) const;

  // The page as an A4 PDF document, the sheet at the top left of the area
  // inside `margins` (of the printer it is meant for).
  QByteArray pdf(const printing::Margins& margins, const QString& title) const;

  const curve::Segments& segments() const { return segments_; }
  // The elements, back to front.
  const SheetPage& page() const { return page_; }
  // The element of that name; null when there is none.
  const SheetElement* element(const QString& name) const;
  // The cell of formula `f` and row `row` (1 to 10).
  const SheetElement* cell(int f, int row) const { return &page_.at(cellAt(f, row)); }

 private:
  size_t cellAt(int f, int row) const {
    return cells_.at(static_cast<size_t>(f - 1)).at(static_cast<size_t>(row - 1));
  }
  SheetElement& at(const char* name);
  // Sets a label's text, and its size when it fits its text.
  void setText(SheetElement& label, const QString& text);

  SheetPage page_;
  curve::Segments segments_;
  std::array<std::array<size_t, kSheetRows>, kFormulaCount> cells_{};  // indices in page_
};

// The scale of a content of `contentTw` on a printable area of
// `printableTw`: 1 (true size) when it fits, else the largest that fits.
double sheetScale(const QSizeF& contentTw, const QSizeF& printableTw);

// The area of an A4 page inside a printer's `margins`, in twips from the
// page's corner. Margins that leave an impossible area (empty, inverted, or
// less than half the page in either direction) are taken for no margins at
// all; a margin beyond the paper's edge counts as none.
QRectF printableAreaTw(const printing::Margins& margins);

}  // namespace trix
