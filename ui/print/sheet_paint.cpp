/*
 * Paints the page in sheet pixels from its top left; the caller sets the scale to the device. A
 * white ground and the title rule come first, then each element in page order, moved to its box's
 * corner. Labels and cells draw their text on their stored baseline, and pictures draw clipped to
 * their box. `save` and `restore` around each element undo that element's move, clip and scale.
 */
#include "ui/print/sheet_paint.h"

#include "ui/print/sheet_layout.h"
#include "ui/common/chart.h"
#include "ui/shell/artwork.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/twips.h"

namespace trix {

namespace {

using Kind = SheetElement::Kind;

// The margins a text field keeps around its text, in pixels.
constexpr double kFieldMarginLeft = 2;
constexpr double kFieldMarginRight = 3;

// The chart as it appears on paper: red curve, silver axes 2 pixels wide, and the sheet's own
// places for load labels and painting order.
chart::Style sheetChartStyle() {
  chart::Style s;
  s.curve = QColor(colour::kMarkRed);
  s.curveWidthPx = 2;
  s.axes = QColor(colour::kSilver);
  s.axisWidthPx = 2;
  s.topFrameWidthPx = 1;
  s.grid = QColor(colour::kPaleGrey);
  s.repLabels = s.repsCaption = QColor(colour::kBlack);
  s.loadLabels = QColor(colour::kDarkGrey);
  s.loadLabelPlaces = &chart::kSheetLoadLabels;
  s.backToFront = chart::kSheetOrder;
  return s;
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

// The table panel: light grey with a sunken border.
void paintTable(QPainter& p, const QRectF& r) {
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
}

// Clipping keeps the drawing inside the box. For the chart, the 1/kTwipsPerPixel scale lets
// `chart::paint` work in twips; the caller's `restore` undoes that scale.
void paintPicture(QPainter& p, const SheetElement& e, const QRectF& r,
                  const curve::Segments& segments) {
  p.setClipRect(r);
  switch (e.kind) {
    case Kind::Emblem:
      art::paintEmblem(p, r);
      break;
    case Kind::Chart:
      p.fillRect(r, QColor(colour::kWhite));
      p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
      chart::paint(p, sheetChartStyle(), segments);
      break;
    case Kind::Table:
      paintTable(p, r);
      break;
    case Kind::Label:
    case Kind::Cell:
      break;
  }
  p.setClipping(false);
}

}  // namespace

void paintSheet(QPainter& p, const SheetPage& page, const curve::Segments& segments) {
  p.fillRect(QRect(QPoint(0, 0), twSize(kSheetWidthTw, kSheetHeightTw)), QColor(colour::kWhite));
  // A grey rule under the title, exactly as long as designed.
  p.setPen(QPen(QColor(colour::kSilver), 1, Qt::SolidLine, Qt::FlatCap));
  // The half pixel centres the 1-pixel pen on a row of pixels; the flat cap keeps the line exactly
  // as long as designed, with no added end.
  p.drawLine(QPointF(0, pxF(kRuleTopTw) + 0.5), QPointF(pxF(kRuleLengthTw), pxF(kRuleTopTw) + 0.5));

  for (const SheetElement& e : page) {
    p.save();
    // Each element is drawn from a local origin at its box's corner; `restore` undoes the move and
    // anything the element changed.
    p.translate(e.box.topLeft());
    const QRectF r(QPointF(0, 0), QSizeF(e.box.size()));
    switch (e.kind) {
      case Kind::Label:
        p.setPen(e.ink);
        drawOnBaseline(p, r, e.align, e.baseline, e.content, e.font);
        break;
      case Kind::Cell:
        p.fillRect(r, QColor(colour::kWhite));
        p.setPen(e.ink);
        // The text field keeps 2 pixels free on the left and 3 on the right, so text aligned right
        // stops 3 pixels before the cell's edge.
        drawOnBaseline(p, r.adjusted(kFieldMarginLeft, 0, -kFieldMarginRight, 0), e.align,
                       e.baseline, e.content, e.font);
        break;
      default:
        paintPicture(p, e, r, segments);
    }
    p.restore();
  }
}

}  // namespace trix
