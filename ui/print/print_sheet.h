#pragma once
// The printed results sheet: one page with the product's name, the plotted
// curve and its title, the date and time, and the 130 cells of rows A to J.
// Never shown; it is filled at each print, then painted as vectors at true
// size (1440 twips to the inch) from the top left of the printable area,
// scaled down only when its content does not fit there.

#include <QDateTime>
#include <QWidget>
#include <array>

#include "ui/common/cell_reader.h"
#include "engine/curve.h"
#include "platform/printing.h"

class QLabel;

namespace trix {

// A result cell of the sheet: a locked text field without border, white,
// its text right-aligned in the font of its panel. It only holds what the
// page prints; the sheet paints it.
class SheetCell : public QWidget {
  Q_OBJECT
 public:
  explicit SheetCell(QWidget* parent) : QWidget(parent) {}

  const QString& text() const { return text_; }
  void setText(const QString& text) {
    text_ = text;
    update();
  }
  const QColor& colour() const { return colour_; }
  void setColour(const QColor& colour) {
    colour_ = colour;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  QColor colour_ = Qt::black;
};

// What a print shows: the plotted curve's title and segments, and the texts
// of the cells of rows A to J, as they stand when the print starts.
struct SheetContent {
  QString title;
  curve::Segments segments;
  std::array<std::array<QString, 10>, 13> cells;  // [formula - 1][row - 1]

  const QString& cell(int f, int row) const {
    return cells.at(static_cast<size_t>(f - 1)).at(static_cast<size_t>(row - 1));
  }
};

// The content of a print from a curve and the main window's cells.
SheetContent sheetContent(const QString& title, const curve::Segments& segments,
                          const CellReader& cells);

class PrintSheet : public QWidget {
  Q_OBJECT
 public:
  PrintSheet();

  // Sheet size in twips.
  static constexpr int kWidthTw = 12135;
  static constexpr int kHeightTw = 14130;
  // A4 paper in twips.
  static constexpr double kA4WidthTw = 210.0 / 25.4 * 1440;
  static constexpr double kA4HeightTw = 297.0 / 25.4 * 1440;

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
  SheetCell* cell(int f, int row) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The page in the sheet's pixels (15 twips each): the background, and
  // every element when `withElements` (on screen they paint themselves).
  void paintPage(QPainter& p, bool withElements) const;

  curve::Segments segments_;
  QWidget* chart_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* time_ = nullptr;
  std::array<std::array<SheetCell*, 11>, 14> cells_{};  // [formula][row], from 1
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
