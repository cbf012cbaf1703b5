/*
 * Paints the curve chart layer by layer in twips. paint saves the painter, turns on antialiasing
 * and walks the style's backToFront list, handing each Layer to a local Painter that holds the
 * painter, style and segments by reference. Grid lines and axes go through horizontal or vertical,
 * which either stroke a line or, with snapToDevicePixels, fill a band aligned to device pixels.
 * The two label tables give each load label's top and height for screen and sheet.
 */
#include "ui/common/chart.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit/style.h"
#include "ui/toolkit/twips.h"

namespace trix::chart {

// Each entry is text, top and height in twips. axisLabels draws it right-aligned in a box 855
// twips wide from x 120.
const LoadLabels kScreenLoadLabels = {{
    {"650 kg", 255, 210},
    {"600 kg", 585, 210},
    {"550 kg", 945, 210},
    {"500 kg", 1290, 215},
    {"450 kg", 1640, 215},
    {"400 kg", 1980, 215},
    {"350 kg", 2330, 215},
    {"300 kg", 2670, 215},
    {"250 kg", 3000, 210},
    {"200 kg", 3345, 210},
    {"150 kg", 3690, 210},
    {"100 kg", 4035, 210},
    {"50 kg", 4440, 210},
}};

const LoadLabels kSheetLoadLabels = {{
    {"650 kg", 255, 210},
    {"600 kg", 585, 210},
    {"550 kg", 945, 210},
    {"500 kg", 1290, 210},
    {"450 kg", 1635, 210},
    {"400 kg", 1980, 210},
    {"350 kg", 2325, 210},
    {"300 kg", 2670, 210},
    {"250 kg", 3000, 210},
    {"200 kg", 3345, 210},
    {"150 kg", 3690, 210},
    {"100 kg", 4080, 210},
    {"50 kg", 4440, 210},
}};

namespace {

// Grid lines stand at 380 + 350 i, so the loop's last line, for i = 12, is at 4580.
constexpr int kGridTop = 380;  // the grid line nearest the top
constexpr int kGridStep = 350;
constexpr int kGridRows = 13;
constexpr int kLabelTop = 5040;
constexpr int kFontTw = 165;  // 8.25 pt, 11 pixels

class Painter {
 public:
  Painter(QPainter& p, const Style& s, const curve::Segments& seg) : p_(p), s_(s), seg_(seg) {}

  void layer(Layer l) {
    switch (l) {
      case Layer::TopGridLine:
        horizontal(kGridTop, s_.grid, 1);
        break;
      case Layer::Grid:
        // Starts at point 2, so no grid line is drawn at point 1.
        for (int n = 2; n <= curve::kPoints; ++n) vertical(curve::pointX(n), s_.grid, 1);
        for (int i = 1; i < kGridRows; ++i) horizontal(kGridTop + kGridStep * i, s_.grid, 1);
        break;
      case Layer::AxisLabels:
        axisLabels();
        break;
      case Layer::Segments:
        // Segment k joins the x of point k+1 to that of point k+2, at its own y1 and y2.
        for (int k = 0; k < curve::kSegments; ++k)
          line(curve::pointX(k + 1), seg_[k].y1, curve::pointX(k + 2), seg_[k].y2, s_.curve,
               s_.curveWidthPx);
        break;
      case Layer::HorizontalAxis:
        horizontal(curve::kAxisY, s_.axes, s_.axisWidthPx);
        break;
      case Layer::VerticalAxis:
        vertical(curve::kLeft, s_.axes, s_.axisWidthPx);
        break;
      case Layer::TopFrame:
        horizontal(curve::kTop, s_.axes, s_.topFrameWidthPx);
        break;
      case Layer::RepsCaption:
        p_.setFont(uiFont(kFontTw, false, true));
        p_.setPen(s_.repsCaption);
        p_.drawText(QRectF(240, kLabelTop, 1200, 255), Qt::AlignLeft | Qt::AlignTop,
                    QStringLiteral("Reps :"));
        break;
    }
  }

 private:
  void horizontal(double y, const QColor& c, int widthPx) {
    if (s_.snapToDevicePixels)
      band(curve::kLeft, curve::kRight, y, widthPx, c, Qt::Horizontal);
    else
      line(curve::kLeft, y, curve::kRight, y, c, widthPx);
  }

  void vertical(double x, const QColor& c, int widthPx) {
    if (s_.snapToDevicePixels)
      band(curve::kTop, curve::kAxisY, x, widthPx, c, Qt::Vertical);
    else
      line(x, curve::kTop, x, curve::kAxisY, c, widthPx);
  }

  void line(double x1, double y1, double x2, double y2, const QColor& c, int widthPx) {
    // An odd width is shifted half a pixel down and right so that it covers the pixel below and
    // right of its coordinate; an even width straddles the coordinate.
    const double shift = (widthPx % 2) ? kTwipsPerPixel / 2 : 0;
    // FlatCap keeps the stroke from running past its end points.
    p_.setPen(QPen(c, widthPx * kTwipsPerPixel, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(QPointF(x1 + shift, y1 + shift), QPointF(x2 + shift, y2 + shift));
  }

  // An axis-parallel line from `from` to `to` along its length, at `across`,
  // filled on whole device pixels. Its length runs on to the far edge of the
  // last pixel, so that it meets the lines that end it.
  void band(double from, double to, double across, int widthPx, const QColor& c,
            Qt::Orientation o) {
    const double thickness = widthPx * kTwipsPerPixel;
    // An odd band starts at the coordinate; an even one is centred on it.
    const double near = (widthPx % 2) ? across : across - thickness / 2;
    // The length runs on one pixel past `to`, to reach the far edge of the last pixel.
    const QRectF nominal = o == Qt::Horizontal
                               ? QRectF(from, near, to + kTwipsPerPixel - from, thickness)
                               : QRectF(near, from, thickness, to + kTwipsPerPixel - from);
    const QTransform toDevice = p_.deviceTransform();
    const QRectF d = toDevice.mapRect(nominal);
    // Thickness in whole device pixels, the same for every line of a width.
    const auto whole = [](double v) { return std::max(1.0, std::round(v)); };
    QRectF snapped;
    if (o == Qt::Horizontal) {
      // The edges round to device pixels, but the thickness comes from whole(), so every line of a
      // width gets the same count. At ratio 1.5, a 1 pixel line is 1.5 device pixels and becomes 2
      // wherever it lies.
      const double top = std::round(d.top());
      snapped = QRectF(QPointF(std::round(d.left()), top),
                       QPointF(std::round(d.right()), top + whole(d.height())));
    } else {
      const double left = std::round(d.left());
      snapped = QRectF(QPointF(left, std::round(d.top())),
                       QPointF(left + whole(d.width()), std::round(d.bottom())));
    }
    p_.save();
    // Antialiasing is off so that the snapped rectangle fills whole pixels in exactly its colour.
    p_.setRenderHint(QPainter::Antialiasing, false);
    // Mapped back through the inverse transform, because fillRect takes logical coordinates.
    p_.fillRect(toDevice.inverted().mapRect(snapped), c);
    p_.restore();
  }

  void axisLabels() {
    p_.setFont(uiFont(kFontTw));
    p_.setPen(s_.repLabels);
    for (int n = 1; n <= curve::kPoints; ++n)
      p_.drawText(QRectF(840 + 600 * (n - 1), kLabelTop, 495, 255), Qt::AlignHCenter | Qt::AlignTop,
                  QString::number(n));
    p_.setPen(s_.loadLabels);
    for (const LoadLabel& l : *s_.loadLabelPlaces)
      p_.drawText(QRectF(120, l.top, 855, l.height), Qt::AlignRight | Qt::AlignTop,
                  QString::fromLatin1(l.text));
  }

  QPainter& p_;
  const Style& s_;
  const curve::Segments& seg_;
};

}  // namespace

// Save and restore keep the hints, pens and fonts set here from reaching the caller.
void paint(QPainter& p, const Style& style, const curve::Segments& segments) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Painter painter(p, style, segments);
  for (Layer l : style.backToFront) painter.layer(l);
  p.restore();
}

}  // namespace trix::chart
