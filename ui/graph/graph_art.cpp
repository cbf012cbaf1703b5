#include "ui/graph/graph_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "ui/shell/artwork.h"
#include "ui/toolkit/colours.h"

namespace trix {

namespace {

// The rows follow Scheme order, Vert to Blanc, as schemeColours indexes them; only Blanc has black
// labels.
const std::array<SchemeColours, 4> kSchemes = {{
    {"vert", QColor(colour::kVertCurve), QColor(colour::kVertBackground), QColor(colour::kVertAxes),
     QColor(colour::kVertGrid), QColor(colour::kWhite), QColor(colour::kWhite)},
    {"bleu", QColor(colour::kBleuCurve), QColor(colour::kBleuBackground), QColor(colour::kBleuAxes),
     QColor(colour::kBleuGrid), QColor(colour::kWhite), QColor(colour::kWhite)},
    {"rouge", QColor(colour::kRougeCurve), QColor(colour::kRougeBackground),
     QColor(colour::kRougeAxes), QColor(colour::kRougeGrid), QColor(colour::kWhite),
     QColor(colour::kWhite)},
    {"blanc", QColor(colour::kBlancCurve), QColor(colour::kBlancBackground),
     QColor(colour::kBlancAxes), QColor(colour::kBlancGrid), QColor(colour::kBlack),
     QColor(colour::kWhite)},
}};

// Shades of a scheme's pictures.
struct Shades {
  QColor bandTop, bandBottom;    // title band
  QColor outerTop, outerBottom;  // around the plot frame
  QColor innerTop, innerBottom;  // the inner panel
};

// Blanc reaches the final return, which also serves any value outside the enum.
Shades shades(Scheme s) {
  using namespace colour;
  switch (s) {
    case Scheme::Vert:
      return {QColor(kVertBandTop),     QColor(kVertBandBottom), QColor(kVertOuterTop),
              QColor(kVertOuterBottom), QColor(kVertInnerTop),   QColor(kVertInnerBottom)};
    case Scheme::Bleu:
      return {QColor(kBleuBandTop),     QColor(kBleuBandBottom), QColor(kBleuOuterTop),
              QColor(kBleuOuterBottom), QColor(kBleuInnerTop),   QColor(kBleuInnerBottom)};
    case Scheme::Rouge:
      return {QColor(kRougeBandTop),     QColor(kRougeBandBottom), QColor(kRougeOuterTop),
              QColor(kRougeOuterBottom), QColor(kRougeInnerTop),   QColor(kRougeInnerBottom)};
    case Scheme::Blanc:
      break;
  }
  return {QColor(kBlancBandTop),     QColor(kBlancBandBottom), QColor(kBlancOuterTop),
          QColor(kBlancOuterBottom), QColor(kBlancInnerTop),   QColor(kBlancInnerBottom)};
}

}  // namespace

const SchemeColours& schemeColours(Scheme s) {
  // Scheme starts at 1, so Vert is index 0; at() throws std::out_of_range for any value outside
  // 1..4.
  return kSchemes.at(static_cast<size_t>(static_cast<int>(s) - 1));
}

namespace art {

// Coordinates below are in the 577 by 550 design pixels, scaled to fit r.
void paintGraphBackground(QPainter& p, const QRectF& r) {
  p.save();
  const double sx = r.width() / kGraphWindowPx.width();
  const double sy = r.height() / kGraphWindowPx.height();
  p.translate(r.topLeft());
  p.scale(sx, sy);
  const QRectF all(QPointF(0, 0), kGraphWindowPx);
  paintBody(p, all);
  // The foot band starts at design y 532, with a 1 pixel rule drawn over its top edge.
  const double bottom = 532;
  QLinearGradient g(0, bottom, 0, all.bottom());
  g.setColorAt(0, QColor(colour::kGraphFootTop));
  g.setColorAt(1, QColor(colour::kGraphFootBottom));
  p.fillRect(QRectF(0, bottom, all.width(), all.bottom() - bottom), g);
  p.fillRect(QRectF(0, bottom, all.width(), 1), QColor(colour::kGraphFootRule));
  // The title band is painted last, over the top of the body.
  paintTitleBand(p, QRectF(0, 0, all.width(), kTitleBandPx));
  p.restore();
}

void paintSchemePanel(QPainter& p, const QRectF& r, Scheme s) {
  // The routine only fills r with the scheme's band gradient, so the painter state is left
  // unchanged.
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
  // Scales from the 461 by 357 design size, so the fixed rectangles below stay in design pixels.
  p.scale(r.width() / kSchemeChartPx.width(), r.height() / kSchemeChartPx.height());
  const QRectF all(QPointF(0, 0), kSchemeChartPx);
  QLinearGradient outer(all.topLeft(), all.bottomLeft());
  outer.setColorAt(0, c.outerTop);
  outer.setColorAt(1, c.outerBottom);
  p.fillRect(all, outer);

  // The plot frame: 1080..6480 by 120..4920 twips.
  const QRectF inner(72, 8, 360, 320);
  // Six rounded rectangles are drawn, largest first, in a translucent colour, so the shadow
  // darkens where they overlap. For i = 6 a rectangle spans from 3.5 pixels above and left of the
  // panel to 8.5 pixels below and right of it.
  for (int i = 6; i >= 1; --i) {  // soft shadow, down and to the right
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(colour::kChartShadow));
    p.drawRoundedRect(inner.adjusted(-i + 2.5, -i + 2.5, i + 2.5, i + 2.5), i + 1, i + 1);
  }
  QLinearGradient panel(inner.topLeft(), inner.bottomLeft());
  panel.setColorAt(0, c.innerTop);
  panel.setColorAt(1, c.innerBottom);
  p.fillRect(inner, panel);

  // A 190 pixel emblem is centred on the inner panel and clipped to it.
  const double side = 190;
  // The emblem is fainter on Blanc, at 0.07 opacity against 0.10 elsewhere.
  p.setOpacity(s == Scheme::Blanc ? 0.07 : 0.10);
  p.setClipRect(inner);
  paintEmblem(p, QRectF(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side));
  // Opacity is reset by hand; the restore below also drops the clip and the scaling.
  p.setOpacity(1);
  p.restore();
}

}  // namespace art
}  // namespace trix
