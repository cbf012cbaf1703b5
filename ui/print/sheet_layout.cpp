/*
 * Builds the sheet in its designed state from fixed places in twips, converted to sheet pixels, as
 * elements in paint order. The header labels and pictures come first, then the column and row
 * captions, then the table panel and finally the cells, so that each cell is painted over the
 * panel. Row captions are moved so their text shares a baseline with the numbers of their row.
 */
#include "ui/print/sheet_layout.h"

#include <QFontMetrics>
#include <array>
#include <cmath>

#include "ui/common/chart.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/twips.h"
#include "engine/formulas.h"
#include "engine/grid.h"

namespace trix {

namespace {

using Kind = SheetElement::Kind;

// The table panel's place and size in twips; the cells are placed from its top left.
constexpr QRect kTableTw(1080, 9840, 10380, 3830);
constexpr int kTableBorderPx = 2;  // the table panel's sunken border
// The cells inside the table panel: the first one's place, then a column
// every 780 and a row every 360.
constexpr QRect kFirstCellTw(120, 120, 750, 315);
constexpr int kColumnStepTw = 780;
constexpr int kRowStepTw = 360;

// Column captions: names and lefts of the first and second lines; width 0
// fits the text.
struct ColumnCaption {
  int formula;
  const char* name1;
  int left1;
  const char* name2;
  int left2;
  int width;
};
constexpr int kCaptionLine1Tw = 9360;
constexpr int kCaptionLine2Tw = 9600;
constexpr int kCaptionHeightTw = 195;
// Captions are listed from left to right, not by formula number (7, 9, 10, 8 follow each other);
// only the entries with a first-line name get a second caption line.
constexpr std::array<ColumnCaption, kFormulaCount> kColumnCaptions = {{
    {1, nullptr, 0, "Label37", 1200, 0},
    {2, nullptr, 0, "Label38", 2160, 0},
    {3, nullptr, 0, "Label39", 2880, 0},
    {4, "Label41", 3585, "Label40", 3600, 735},
    {5, "Label42", 4260, "Label43", 4260, 855},
    {6, "Label44", 5115, "Label45", 5115, 735},
    {7, nullptr, 0, "Label46", 5850, 0},
    {9, nullptr, 0, "Label48", 6700, 0},
    {10, nullptr, 0, "Label47", 7560, 0},
    {8, nullptr, 0, "Label49", 8280, 0},
    {11, "Label52", 9000, "Label50", 9000, 735},
    {12, nullptr, 0, "Label51", 9720, 0},
    {13, nullptr, 0, "Label53", 10740, 0},
}};
constexpr std::array<const char*, kSheetRows> kRowCaptionNames = {
    "Label18", "Label28", "Label29", "Label30", "Label31",
    "Label32", "Label33", "Label34", "Label35", "Label36"};
constexpr QRect kRowCaptionTw(240, 9960, 705, 195);  // the first; then one every kRowStepTw

QRect twBox(const QRect& tw) { return twRect(tw.x(), tw.y(), tw.width(), tw.height()); }

// A picture carries only a kind, a name and a box; its drawing comes from its kind when painted.
SheetElement picture(Kind kind, const char* name, const QRect& tw) {
  SheetElement e;
  e.kind = kind;
  e.name = QString::fromLatin1(name);
  e.box = twBox(tw);
  return e;
}

// A label at tw's left and top; a width of 0 sizes it to its text, else it
// gets tw's size and its text is aligned in it, at the top.
SheetElement label(const char* name, const QString& text, const QRect& tw, Qt::Alignment align,
                   const QFont& font, QRgb colour) {
  SheetElement e;
  e.name = QString::fromLatin1(name);
  e.content = text;
  e.ink = QColor(colour);
  e.font = font;
  e.align = align;
  // With a width of 0 only the top left of `tw` is used; the size comes from the text, and `fill`
  // resizes the box whenever the text changes.
  e.fitsText = tw.width() == 0;
  e.box = e.fitsText ? QRect(twPoint(tw.x(), tw.y()), fittedSize(font, text)) : twBox(tw);
  // The baseline sits one ascent of the unhinted font below the top, so the text starts at the
  // box's top.
  e.baseline = QFontMetricsF(paperFont(font)).ascent();
  return e;
}

// The cell of the table's column `col` (from 0) and row `k`.
SheetElement cell(int f, int k, int col, const QPoint& tableTopLeft) {
  SheetElement e;
  e.kind = Kind::Cell;
  e.name = QString::fromStdString(cellName(f, k));
  e.ink = QColor(colour::kBlack);
  e.font = smallFont();
  e.align = Qt::AlignRight;
  e.box = twRect(kFirstCellTw.x() + kColumnStepTw * col, kFirstCellTw.y() + kRowStepTw * (k - 1),
                 kFirstCellTw.width(), kFirstCellTw.height())
              .translated(tableTopLeft + QPoint(kTableBorderPx, kTableBorderPx));
  // Cells centre their text vertically, unlike labels, which hang from the top.
  e.baseline = centredBaseline(e.box.height(), QFontMetricsF(paperFont(e.font)));
  return e;
}

}  // namespace

// Uses hinted integer metrics and no flags, as an on-screen label sized to its text would.
QSize fittedSize(const QFont& font, const QString& text) {
  return QFontMetrics(font).size(0, text);
}

// The order of `push_back` is the painting order, back to front.
SheetPage designedSheet() {
  const QFont font = windowFont();
  const QFont small = smallFont();
  SheetPage page;
  page.push_back(picture(Kind::Emblem, "Image1", QRect(4800, 240, 1500, 1515)));
  page.push_back(label("Label12", QStringLiteral("T.R.I.X."), QRect(120, 2040, 10935, 195),
                       Qt::AlignHCenter, uiFont(11, true), colour::kDarkRed));
  page.push_back(label(kTitleName, toQString(kNoCurveTitle), QRect(120, 2400, 10935, 195),
                       Qt::AlignHCenter, font, colour::kMarkRed));
  page.push_back(
      label(kDateName, QString(), QRect(120, 2880, 0, 0), Qt::AlignLeft, font, colour::kGrey));
  page.push_back(
      label(kTimeName, QString(), QRect(10560, 2880, 0, 0), Qt::AlignRight, font, colour::kGrey));
  page.push_back(picture(Kind::Chart, "Picture1", QRect(2040, 3120, chart::kWidth, 5475)));
  page.push_back(label("Label11b", toQString(kGridTitleDesign), QRect(120, 9000, 10935, 195),
                       Qt::AlignHCenter, font, colour::kMarkRed));

  for (const ColumnCaption& c : kColumnCaptions) {
    const Formula& f = formula(c.formula);
    if (c.name1)
      page.push_back(label(c.name1, toQString(f.sheetLine1),
                           QRect(c.left1, kCaptionLine1Tw, c.width, kCaptionHeightTw),
                           Qt::AlignHCenter, small, colour::kBlack));
    page.push_back(label(c.name2, toQString(f.sheetLine2),
                         QRect(c.left2, kCaptionLine2Tw, c.width, kCaptionHeightTw),
                         Qt::AlignHCenter, small, colour::kBlack));
  }

  const SheetElement table = picture(Kind::Table, "Picture2", kTableTw);
  // Each row caption stands on the baseline of its row's numbers.
  for (int k = 1; k <= kSheetRows; ++k) {
    SheetElement caption = label(
        kRowCaptionNames[static_cast<size_t>(k - 1)], toQString(rowCaption(k)),
        kRowCaptionTw.translated(0, kRowStepTw * (k - 1)), Qt::AlignRight, font, colour::kBlack);
    // Every cell of a row has the same top and font, so the first column gives the row's baseline.
    const SheetElement first = cell(kSheetOrder[0], k, 0, table.box.topLeft());
    const double baseline = first.box.y() + first.baseline;
    // The top is rounded to whole pixels, and the baseline is then taken again from that top, so
    // the text still lands exactly on the cell's line. A cell baseline of 700.4 and a caption
    // baseline of 11 give a top of 689 and a new caption baseline of 11.4.
    caption.box.moveTop(static_cast<int>(std::lround(baseline - caption.baseline)));
    caption.baseline = baseline - caption.box.y();
    page.push_back(caption);
  }

  // The panel goes in after the captions and before the cells, so the cells are drawn on top of
  // it.
  page.push_back(table);
  for (size_t col = 0; col < kSheetOrder.size(); ++col)
    for (int k = 1; k <= kSheetRows; ++k)
      page.push_back(cell(kSheetOrder[col], k, static_cast<int>(col), table.box.topLeft()));
  return page;
}

}  // namespace trix
