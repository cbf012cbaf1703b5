#include "ui/graph/graph_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "ui/shell/artwork.h"
#include "ui/toolkit/colours.h"

namespace trix {

namespace {

const std::array<SchemeColours, 4> kSchemes = {{
    {"vert", QColor(0, 255, 0), QColor(0, 51, 0), QColor(0, 128, 0), QColor(0, 87, 9),
     QColor(colour::kWhite), QColor(colour::kWhite)},
    {"bleu", QColor(0, 255, 255), QColor(0, 0, 128), QColor(0, 123, 215), QColor(0, 57, 153),
     QColor(colour::kWhite), QColor(colour::kWhite)},
    {"rouge", QColor(255, 0, 0), QColor(64, 0, 0), QColor(170, 0, 0), QColor(98, 0, 2),
     QColor(colour::kWhite), QColor(colour::kWhite)},
    {"blanc", QColor(255, 0, 0), QColor(colour::kWhite), QColor(128, 128, 128),
     QColor(192, 192, 192), QColor(colour::kBlack), QColor(colour::kWhite)},
}};

// Shades of a scheme's pictures.
struct Shades {
  QColor bandTop, bandBottom;    // title band
  QColor outerTop, outerBottom;  // around the plot frame
  QColor innerTop, innerBottom;  // the inner panel
};

Shades shades(Scheme s) {
  switch (s) {
    case Scheme::Vert:
      return {QColor(0, 28, 0), QColor(0, 92, 12), QColor(0, 30, 0),
              QColor(0, 62, 6), QColor(0, 58, 4),  QColor(0, 72, 8)};
    case Scheme::Bleu:
      return {QColor(0, 0, 64),   QColor(16, 40, 170), QColor(0, 0, 78),
              QColor(0, 12, 140), QColor(4, 16, 140),  QColor(8, 28, 160)};
    case Scheme::Rouge:
      return {QColor(36, 0, 0), QColor(128, 10, 10), QColor(34, 0, 0),
              QColor(76, 2, 2), QColor(70, 0, 0),    QColor(84, 4, 4)};
    case Scheme::Blanc:
      break;
  }
  return {QColor(88, 90, 96),    QColor(150, 153, 160), QColor(206, 208, 212),
          QColor(236, 237, 240), QColor(255, 255, 255), QColor(247, 248, 250)};
}

}  // namespace

const SchemeColours& schemeColours(Scheme s) {
  return kSchemes.at(static_cast<size_t>(static_cast<int>(s) - 1));
}

namespace art {

void paintGraphBackground(QPainter& p, const QRectF& r) {
  p.save();
  const double sx = r.width() / kGraphWindowPx.width();
  const double sy = r.height() / kGraphWindowPx.height();
  p.translate(r.topLeft());
  p.scale(sx, sy);
  const QRectF all(QPointF(0, 0), kGraphWindowPx);
  paintBody(p, all);
  const double bottom = 532;
  QLinearGradient g(0, bottom, 0, all.bottom());
  g.setColorAt(0, QColor(246, 247, 249));
  g.setColorAt(1, QColor(230, 233, 237));
  p.fillRect(QRectF(0, bottom, all.width(), all.bottom() - bottom), g);
  p.fillRect(QRectF(0, bottom, all.width(), 1), QColor(190, 195, 203));
  paintTitleBand(p, QRectF(0, 0, all.width(), kTitleBandPx));
  p.restore();
}

void paintSchemePanel(QPainter& p, const QRectF& r, Scheme s) {
  const Shades c = shades(s);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, c.bandTop);
  g.setColorAt(1, c.bandBottom);
  p.fillRect(r, g);
}

void paintSchemeChart(QPainter& p, const QRectF& r, Scheme s) {
  const Shades c = shades(s);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(r.topLeft());
  p.scale(r.width() / kSchemeChartPx.width(), r.height() / kSchemeChartPx.height());
  const QRectF all(QPointF(0, 0), kSchemeChartPx);
  QLinearGradient outer(all.topLeft(), all.bottomLeft());
  outer.setColorAt(0, c.outerTop);
  outer.setColorAt(1, c.outerBottom);
  p.fillRect(all, outer);

  // The plot frame: 1080..6480 by 120..4920 twips.
  const QRectF inner(72, 8, 360, 320);
  for (int i = 6; i >= 1; --i) {  // soft shadow, down and to the right
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 14));
    p.drawRoundedRect(inner.adjusted(-i + 2.5, -i + 2.5, i + 2.5, i + 2.5), i + 1, i + 1);
  }
  QLinearGradient panel(inner.topLeft(), inner.bottomLeft());
  panel.setColorAt(0, c.innerTop);
  panel.setColorAt(1, c.innerBottom);
  p.fillRect(inner, panel);

  const double side = 190;
  p.setOpacity(s == Scheme::Blanc ? 0.07 : 0.10);
  p.setClipRect(inner);
  paintEmblem(p, QRectF(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side));
  p.setOpacity(1);
  p.restore();
}

}  // namespace art
}  // namespace trix
