#include "ui/print/print_sheet.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "ui/common/chart.h"
#include "ui/shell/artwork.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/labels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/twips.h"
#include "engine/formulas.h"
#include "engine/grid.h"
#include "platform/dates.h"

namespace trix {

namespace {

constexpr int kTableLeft = 1080;
constexpr int kTableTop = 9840;
constexpr int kTableBorderPx = 2;  // sunken border of the table panel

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
constexpr std::array<ColumnCaption, 13> kColumnCaptions = {{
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
constexpr std::array<const char*, 10> kRowCaptionNames = {
    "Label18", "Label28", "Label29", "Label30", "Label31",
    "Label32", "Label33", "Label34", "Label35", "Label36"};

// A picture of the sheet: painted by a routine that serves the screen and
// the printer alike.
class SheetPicture : public QWidget {
 public:
  using Paint = std::function<void(QPainter&, const QRectF&)>;
  SheetPicture(QWidget* parent, const char* name, QRect tw, Paint paint)
      : QWidget(parent), paint_(std::move(paint)) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(twRect(tw.x(), tw.y(), tw.width(), tw.height()));
  }
  void paintOn(QPainter& p) const { paint_(p, QRectF(QPointF(0, 0), QSizeF(size()))); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    paintOn(p);
  }

 private:
  Paint paint_;
};

// The font as the sheet measures and draws it: without hinting, so that
// widths and heights are the same on paper as in the layout.
QFont paperFont(QFont f) {
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Where the baseline of a label's text lies in the label: given by the
// "baseline" property when the label must line up with something, else
// right under the top.
constexpr const char* kBaseline = "baseline";

// Baseline of a cell's text, vertically centred in a box of `height`.
double centredBaseline(double height, const QFontMetricsF& fm) {
  return height / 2 + (fm.ascent() - fm.descent()) / 2;
}

// Draws `text` on `baseline` of `box`, placed across by `align`.
void drawOnBaseline(QPainter& p, const QRectF& box, Qt::Alignment align, double baseline,
                    const QString& text, const QFont& font) {
  const QFont f = paperFont(font);
  const QFontMetricsF fm(f);
  const double width = fm.horizontalAdvance(text);
  double x = box.left();
  if (align & Qt::AlignRight)
    x = box.right() - width;
  else if (align & Qt::AlignHCenter)
    x = box.center().x() - width / 2;
  p.setFont(f);
  p.drawText(QPointF(x, box.top() + baseline), text);
}

// A cell on white, its text right-aligned and vertically centred, inside the
// margins a text field keeps.
void paintCell(QPainter& p, const SheetCell& c) {
  const QRectF box(QPointF(0, 0), QSizeF(c.size()));
  p.fillRect(box, Qt::white);
  p.setPen(c.colour());
  drawOnBaseline(p, box.adjusted(2, 0, -3, 0), Qt::AlignRight,
                 centredBaseline(box.height(), QFontMetricsF(paperFont(c.font()))), c.text(),
                 c.font());
}

// Paints the children of `parent` as vectors, back to front: pictures with
// their own routine, labels and cells as their text in their colours.
void paintChildren(QPainter& p, const QWidget* parent) {
  for (const QObject* o : parent->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!w || w->isHidden()) continue;
    p.save();
    p.translate(w->pos());
    const QRectF box(QPointF(0, 0), QSizeF(w->size()));
    if (const auto* picture = dynamic_cast<const SheetPicture*>(w)) {
      p.setClipRect(box);
      picture->paintOn(p);
      p.setClipping(false);
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      const QVariant b = l->property(kBaseline);
      p.setPen(l->palette().color(QPalette::WindowText));
      drawOnBaseline(p, box, l->alignment(),
                     b.isValid() ? b.toDouble() : QFontMetricsF(paperFont(l->font())).ascent(),
                     l->text(), l->font());
    } else if (const auto* c = qobject_cast<const SheetCell*>(w)) {
      paintCell(p, *c);
    }
    paintChildren(p, w);
    p.restore();
  }
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect tw,
              Qt::Alignment align, const QFont& font, const QColor& colour) {
  return captionLabel(parent, QString::fromLatin1(name), caption, tw, align, font, colour);
}

chart::Style sheetChartStyle() {
  chart::Style s;
  s.curve = QColor(colour::kMarkRed);
  s.curveWidthPx = 2;
  s.axes = QColor(colour::kSilver);
  s.axisWidthPx = 2;
  s.topFrameWidthPx = 1;
  s.grid = QColor(colour::kPaleGrey);
  s.repLabels = s.repsCaption = Qt::black;
  s.loadLabels = QColor(colour::kDarkGrey);
  s.loadLabelPlaces = &chart::kSheetLoadLabels;
  s.backToFront = chart::kSheetOrder;
  return s;
}

}  // namespace

SheetContent sheetContent(const QString& title, const curve::Segments& segments,
                          const CellReader& cells) {
  SheetContent c{title, segments, {}};
  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= 10; ++k)
      c.cells[static_cast<size_t>(f - 1)][static_cast<size_t>(k - 1)] =
          cells ? cells(f, k) : QString();
  return c;
}

double sheetScale(const QSizeF& contentTw, const QSizeF& printableTw) {
  return std::min(
      {1.0, printableTw.width() / contentTw.width(), printableTw.height() / contentTw.height()});
}

PrintSheet::PrintSheet() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Form5"));
  setFont(windowFont());
  setFixedSize(twSize(kWidthTw, kHeightTw));

  new SheetPicture(this, "Image1", QRect(4800, 240, 1500, 1515),
                   [](QPainter& p, const QRectF& r) { art::paintEmblem(p, r); });

  const QFont font = windowFont();
  label(this, "Label12", QStringLiteral("T.R.I.X."), QRect(120, 2040, 10935, 195), Qt::AlignHCenter,
        uiFont(11, true), QColor(colour::kDarkRed));
  title_ = label(this, "Label11", toQString(kNoCurveTitle), QRect(120, 2400, 10935, 195),
                 Qt::AlignHCenter, font, QColor(colour::kMarkRed));
  date_ = label(this, "LabelDate", QString(), QRect(120, 2880, 0, 0), Qt::AlignLeft, font,
                QColor(colour::kGrey));
  time_ = label(this, "LabelHeure", QString(), QRect(10560, 2880, 0, 0), Qt::AlignRight, font,
                QColor(colour::kGrey));

  chart_ = new SheetPicture(this, "Picture1", QRect(2040, 3120, chart::kWidth, 5475),
                            [this](QPainter& p, const QRectF& r) {
                              p.fillRect(r, Qt::white);
                              p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
                              chart::paint(p, sheetChartStyle(), segments_);
                            });

  label(this, "Label11b", toQString(kGridTitleDesign), QRect(120, 9000, 10935, 195),
        Qt::AlignHCenter, font, QColor(colour::kMarkRed));

  const QFont small = smallFont();
  for (const ColumnCaption& c : kColumnCaptions) {
    const Formula& f = formula(c.formula);
    if (c.name1)
      label(this, c.name1, toQString(f.sheetLine1), QRect(c.left1, 9360, c.width, 195),
            Qt::AlignHCenter, small, Qt::black);
    label(this, c.name2, toQString(f.sheetLine2), QRect(c.left2, 9600, c.width, 195),
          Qt::AlignHCenter, small, Qt::black);
  }
  std::array<QLabel*, 10> rowCaptions{};
  for (int k = 1; k <= 10; ++k)
    rowCaptions[static_cast<size_t>(k - 1)] =
        label(this, kRowCaptionNames[static_cast<size_t>(k - 1)], toQString(rowCaption(k)),
              QRect(240, 9960 + 360 * (k - 1), 705, 195), Qt::AlignRight, font, Qt::black);

  // The table panel: light grey with a sunken border; cells are placed
  // inside the border.
  auto* table = new SheetPicture(
      this, "Picture2", QRect(kTableLeft, kTableTop, 10380, 3830),
      [](QPainter& p, const QRectF& r) {
        p.fillRect(r, QColor(colour::kPaleGrey));
        const QRectF o = r.adjusted(0.5, 0.5, -0.5, -0.5);
        const QRectF i = o.adjusted(1, 1, -1, -1);
        auto frame = [&p](const QRectF& b, const QColor& topLeft, const QColor& bottomRight) {
          p.setPen(topLeft);
          p.drawLine(b.bottomLeft(), b.topLeft());
          p.drawLine(b.topLeft(), b.topRight());
          p.setPen(bottomRight);
          p.drawLine(b.topRight(), b.bottomRight());
          p.drawLine(b.bottomRight(), b.bottomLeft());
        };
        frame(o, QColor(colour::kBevelOuterShadow), QColor(colour::kBevelOuterLight));
        frame(i, QColor(colour::kBevelInnerShadow), QColor(colour::kBevelInnerLight));
      });
  // The cells take their font from the panel; they hold no font, palette
  // or editing state of their own.
  table->setFont(small);
  for (size_t col = 0; col < kSheetOrder.size(); ++col) {
    const int f = kSheetOrder[col];
    for (int k = 1; k <= 10; ++k) {
      auto* cell = new SheetCell(table);
      cell->setObjectName(QString::fromStdString(cellName(f, k)));
      cell->setGeometry(twRect(120 + 780 * static_cast<int>(col), 120 + 360 * (k - 1), 750, 315)
                            .translated(kTableBorderPx, kTableBorderPx));
      cells_[static_cast<size_t>(f)][static_cast<size_t>(k)] = cell;
    }
  }

  // Each row caption stands on the baseline of its row's numbers.
  for (int k = 1; k <= 10; ++k) {
    QLabel* caption = rowCaptions[static_cast<size_t>(k - 1)];
    const SheetCell* c = cell(1, k);
    const double baseline =
        table->y() + c->y() + centredBaseline(c->height(), QFontMetricsF(paperFont(c->font())));
    const double ascent = QFontMetricsF(paperFont(caption->font())).ascent();
    caption->move(caption->x(), static_cast<int>(std::lround(baseline - ascent)));
    caption->setProperty(kBaseline, baseline - caption->y());
  }
}

void SheetCell::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintCell(p, *this);
}

SheetCell* PrintSheet::cell(int f, int row) const {
  return cells_.at(static_cast<size_t>(f)).at(static_cast<size_t>(row));
}

void PrintSheet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintPage(p, false);
}

void PrintSheet::paintPage(QPainter& p, bool withElements) const {
  p.fillRect(rect(), Qt::white);
  // Line1: a grey rule under the title, exactly 11400 twips long.
  p.setPen(QPen(QColor(colour::kSilver), 1, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(0, pxF(2760) + 0.5), QPointF(pxF(11400), pxF(2760) + 0.5));
  if (withElements) paintChildren(p, this);
}

void PrintSheet::fill(const SheetContent& content, const QDateTime& now) {
  title_->setText(content.title);
  const QDate d = now.date();
  const QTime t = now.time();
  date_->setText(QString::fromStdString(formatFrenchDate(d.year(), d.month(), d.day())));
  date_->adjustSize();
  time_->setText(QString::fromStdString(formatTime(t.hour(), t.minute(), t.second())));
  time_->adjustSize();
  segments_ = content.segments;
  chart_->update();

  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= 10; ++k) {
      SheetCell* c = cell(f, k);
      c->setText(content.cell(f, k));
      c->setColour(Qt::black);  // no mark of an earlier print survives
    }
  // The row of the set: formulas 1 and 2 both give back the load there. Two
  // empty cells match no set.
  for (int k = 1; k <= 10; ++k)
    if (!cell(1, k)->text().isEmpty() && cell(1, k)->text() == cell(2, k)->text())
      for (int f = 1; f <= kFormulaCount; ++f) cell(f, k)->setColour(QColor(colour::kMarkRed));
  if (const int plotted = formulaForCurveTitle(content.title.toStdString()))
    for (int k = 1; k <= 10; ++k) cell(plotted, k)->setColour(QColor(colour::kMarkRed));
}

QSizeF PrintSheet::contentSizeTw() const {
  QRectF drawn(QPointF(0, 0), QPointF(pxF(11400), pxF(2760) + 1));  // from the corner, the rule
  for (const QObject* o : children())
    if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isHidden())
      drawn |= QRectF(w->geometry());
  return drawn.size() * kTwipsPerPixel;
}

void PrintSheet::paintOnPaper(QPainter& p, double dotsPerInch, const QRectF& printableTw) const {
  const double dotsPerTwip = dotsPerInch / 1440.0;
  const double scale = sheetScale(contentSizeTw(), printableTw.size());
  p.save();
  p.translate(printableTw.topLeft() * dotsPerTwip);
  p.scale(dotsPerTwip * kTwipsPerPixel * scale, dotsPerTwip * kTwipsPerPixel * scale);
  p.setRenderHint(QPainter::Antialiasing);
  paintPage(p, true);
  p.restore();
}

QRectF printableAreaTw(const printing::Margins& margins) {
  constexpr double kTwipsPerHundredthMm = 1440.0 / 2540.0;
  const auto tw = [](int m) { return std::max(0, m) * kTwipsPerHundredthMm; };
  const QRectF page(0, 0, PrintSheet::kA4WidthTw, PrintSheet::kA4HeightTw);
  const QRectF area(tw(margins.left), tw(margins.top),
                    page.width() - tw(margins.left) - tw(margins.right),
                    page.height() - tw(margins.top) - tw(margins.bottom));
  if (area.width() < page.width() / 2 || area.height() < page.height() / 2) return page;
  return area;
}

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
    writer.setResolution(1200);
    QPainter p(&writer);
    paintOnPaper(p, writer.resolution(), printable);
  }
  return bytes;
}

}  // namespace trix
