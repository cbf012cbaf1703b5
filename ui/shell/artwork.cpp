/*
 * Paints the program's artwork with QPainter path and fill calls, each routine drawing into the
 * rectangle it is handed, some shapes as fractions of its size and others at fixed pixel offsets
 * from its edges. Routines that change pen, brush, font or clip wrap their work in save and
 * restore, so the caller's painter comes back as it went in. The gradient-only fills change
 * nothing but pixels. Small helpers centre squares, inset hairlines and shrink fonts to fit.
 * paintTitleBand reuses paintEmblem, paintStartupWarning reuses paintWarningSign and
 * startupWarningLines, and the icon engine paints the emblem into pixmaps on request.
 */
#include "ui/shell/artwork.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <algorithm>

#include "ui/toolkit/colours.h"
#include "ui/toolkit/style.h"

namespace trix::art {

namespace {

// A rectangle inset by half a pixel, so that one-pixel outlines fall on
// whole pixels at ratio 1 and on whole pairs of pixels at ratio 2.
QRectF hairlineBox(const QRectF& r) { return r.adjusted(0.5, 0.5, -0.5, -0.5); }

// Fills r with a top-to-bottom gradient.
void fillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

// The largest square centred in r: a 100 x 60 rectangle at (0,0) gives a 60 x 60 square at (20,0).
// Shapes sized as fractions of its side keep their proportions whatever r's aspect.
QRectF centredSquare(const QRectF& r) {
  const double s = std::min(r.width(), r.height());
  return QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
}

// Largest pixel size, from `from` down to `floor`, at which every line fits `width`.
int fittingPixelSize(const QStringList& lines, bool bold, int from, int floor, double width) {
  // Tries each size from `from` down to floor + 1, one step at a time. Floor itself is returned
  // without being measured, and a `from` at or below floor yields floor at once. Example: from 11
  // and floor 7 tries 11, 10, 9 and 8, then gives 7.
  for (int size = from; size > floor; --size) {
    const QFontMetricsF fm(uiFont(size, bold));
    const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& l) {
      return fm.horizontalAdvance(l) <= width;
    });
    if (fits) return size;
  }
  return floor;
}

// Renders the emblem at whatever size an icon is asked for.
class EmblemIconEngine : public QIconEngine {
 public:
  // Mode and state are ignored, so every mode and state of the icon paints the same emblem.
  void paint(QPainter* p, const QRect& r, QIcon::Mode, QIcon::State) override {
    paintEmblem(*p, QRectF(r));
  }
  // Every window takes the icon in each of its sizes: each is drawn once.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The cache is matched by pixel size alone, so one stored pixmap answers every mode and state
    // of that size.
    for (const QPixmap& made : made_)
      if (made.size() == size) return made;
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    {
      QPainter p(&pm);
      paint(&p, QRect(QPoint(0, 0), size), mode, state);
    }
    // Once kKept pixmaps are stored, further sizes are painted afresh on each request and not
    // kept.
    if (made_.size() < kKept) made_.append(pm);
    return pm;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    // These are only the sizes reported to the toolkit; pixmap still paints any other size asked
    // for.
    for (int side : {16, 24, 32, 48, 64}) sizes.append(QSize(side, side));
    return sizes;
  }
  // A clone starts with an empty cache and paints the same, since the emblem depends only on the
  // rectangle.
  QIconEngine* clone() const override { return new EmblemIconEngine; }
  QString key() const override { return QStringLiteral("trix-emblem"); }

 private:
  static constexpr qsizetype kKept = 8;  // the listed sizes and a few others
  QList<QPixmap> made_;
};

}  // namespace

void paintFace(QPainter& p, const QRectF& r, bool pressed) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Keeps a one-pixel margin inside r, and the half-pixel inset puts the one-pixel outline on
  // whole pixels.
  const QRectF box = hairlineBox(r.adjusted(1, 1, -1, -1));
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  if (pressed) {
    g.setColorAt(0, QColor(colour::kFacePressedTop));
    g.setColorAt(1, QColor(colour::kFacePressedBottom));
  } else {
    g.setColorAt(0, QColor(colour::kFaceTop));
    g.setColorAt(1, QColor(colour::kFaceBottom));
  }
  p.setPen(QPen(QColor(pressed ? colour::kFacePressedBorder : colour::kHairline), 1));
  p.setBrush(g);
  p.drawRoundedRect(box, 4, 4);
  // The top line sits one pixel below the outline and stops 3 px short of each rounded corner. It
  // is a translucent shadow when pressed and a white highlight when raised.
  if (pressed) {
    // A soft inner shadow along the top edge.
    p.setPen(QPen(QColor::fromRgba(colour::kFacePressedShadow), 1));
    p.drawLine(QPointF(box.left() + 3, box.top() + 1), QPointF(box.right() - 3, box.top() + 1));
  } else {
    p.setPen(QPen(QColor(colour::kWhite), 1));
    p.drawLine(QPointF(box.left() + 3, box.top() + 1), QPointF(box.right() - 3, box.top() + 1));
  }
  p.restore();
}

void paintEmblem(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Every emblem measure is a fraction of s, the side of the centred square. With s = 42, the tile
  // is inset about 1.3 px and its corners round by about 9.2 px.
  const QRectF sq = centredSquare(r);
  const double s = sq.width();
  // Tile: a deep slate rounded square, lit from the top left.
  const QRectF tile = sq.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03);
  QLinearGradient g(tile.topLeft(), tile.bottomRight());
  g.setColorAt(0, QColor(colour::kSlateLight));
  g.setColorAt(1, QColor(colour::kSlate));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(tile, s * 0.22, s * 0.22);
  // The barbell: a white bar and collars, red inner plates, white outer plates.
  const QPointF c = tile.center();
  // The bar is at least one pixel tall, so it stays visible at small icon sizes: s = 16 gives
  // 1.04, and s = 12 would give 0.78, which is raised to 1.
  const double barH = std::max(s * 0.065, 1.0);
  p.setBrush(QColor(colour::kOffWhite));
  p.drawRoundedRect(QRectF(tile.left() + s * 0.1, c.y() - barH / 2, tile.width() - s * 0.2, barH),
                    barH / 2, barH / 2);
  auto plate = [&](double centreX, double w, double h, const QColor& colour) {
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(centreX - w / 2, c.y() - h / 2, w, h), w * 0.4, w * 0.4);
  };
  // Each side is laid out edge to edge from the middle outward: the collar spans 0.175s to 0.225s,
  // the red plate 0.225s to 0.315s, and the white plate 0.3225s to 0.3875s.
  for (double side : {-1.0, 1.0}) {
    plate(c.x() + side * s * 0.2, s * 0.05, s * 0.16, QColor(colour::kOffWhite));
    plate(c.x() + side * s * 0.27, s * 0.09, s * 0.52, QColor(colour::kArtRed).lighter(112));
    plate(c.x() + side * s * 0.355, s * 0.065, s * 0.36, QColor(colour::kOffWhite));
  }
  p.restore();
}

void paintTitleBand(QPainter& p, const QRectF& band) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, band, QColor(colour::kTitleBandTop), QColor(colour::kTitleBandBottom));
  // A hairline and a short red accent under the band.
  p.fillRect(QRectF(band.left(), band.bottom() - 1, band.width(), 1), QColor(colour::kHairline));
  p.fillRect(QRectF(band.left(), band.bottom() - 2, 56, 2), QColor(colour::kArtRed));
  // The emblem fills the band's leftmost 56 pixels.
  paintEmblem(p, QRectF(band.left() + 7, band.top() + 7, 42, 42));
  // The product's name on the upper half of the banner; the lower half is
  // left plain for the window's own title line.
  QFont f = uiFont(20, true);
  // The name starts at x + 62, which is 6 px past the 56-pixel emblem column (7 + 42 + 7). It sits
  // in a 30-pixel row from top + 4, with 2.5 px of extra spacing per letter.
  f.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
  p.setFont(f);
  p.setPen(QColor(colour::kSlate));
  p.drawText(QRectF(band.left() + 62, band.top() + 4, band.width() - 62, 30),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("T.R.I.X."));
  p.restore();
}

void paintBody(QPainter& p, const QRectF& r) {
  fillVertical(p, r, QColor(colour::kBodyTop), QColor(colour::kBodyBottom));
}

void paintPanel(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // fromRgba keeps the colours' alpha channel, which the QColor(QRgb) constructor would discard as
  // opaque.
  g.setColorAt(0, QColor::fromRgba(colour::kPanelTop));
  g.setColorAt(1, QColor::fromRgba(colour::kPanelBottom));
  p.setPen(QPen(QColor(colour::kPanelBorder), 1));
  p.setBrush(g);
  p.drawRoundedRect(hairlineBox(r), 5, 5);
  p.restore();
}

void paintBottomBand(QPainter& p, const QRectF& r) {
  fillVertical(p, r, QColor(colour::kBottomBandTop), QColor(colour::kBottomBandBottom));
  // The hairline is the band's top pixel row, painted over the gradient's first row.
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), QColor(colour::kHairline));
}

void paintEmbossedNotice(QPainter& p, const QRectF& r, const QStringList& lines,
                         bool headingFirst) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, r, QColor(colour::kNoticePlateTop), QColor(colour::kNoticePlateBottom));
  // With no lines only the plate is painted; the restore here balances the save above.
  if (lines.isEmpty()) {
    p.restore();
    return;
  }
  const int n = static_cast<int>(lines.size());
  // A heading row counts as 1.6 ordinary rows, so there are n + 0.6 rows in all. Example: height
  // 100 with four lines and a heading gives rowH ≈ 21.7, a heading row ≈ 34.8 and three rows of
  // 21.7, filling exactly 100.
  const double rowH = r.height() / (n + (headingFirst ? 0.6 : 0.0));
  double y = r.top();
  for (int i = 0; i < n; ++i) {
    const bool heading = headingFirst && i == 0;
    const double h = heading ? rowH * 1.6 : rowH;
    // The wanted size is 95% of rowH for the heading and 62% otherwise, never below 8. With rowH
    // 21.7 that is 20 and 13 pixels, then each is shrunk toward 6 until its own line fits the
    // width less 12 pixels.
    const int wanted = std::max(8, static_cast<int>(rowH * (heading ? 0.95 : 0.62)));
    QFont f = uiFont(fittingPixelSize({lines[i]}, true, wanted, 6, r.width() - 12), true);
    if (heading) f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(f);
    const QRectF row(r.left(), y, r.width(), h);
    // Light below, ink on top: letters pressed into the plate.
    p.setPen(QColor::fromRgba(colour::kEmbossLight));
    // The light copy is drawn first, one pixel lower, so the ink copy drawn over it leaves only
    // its bottom edge showing.
    p.drawText(row.translated(0, 1), Qt::AlignCenter, lines[i]);
    p.setPen(QColor(colour::kEmbossInk));
    p.drawText(row, Qt::AlignCenter, lines[i]);
    y += h;
  }
  p.restore();
}

void paintWarningSign(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sq = centredSquare(r);
  const double s = sq.width();
  // The apex is 8% of s below the square's top, and the base is 10% above its bottom, inset 4% at
  // each side.
  const double top = sq.top() + s * 0.08, bottom = sq.bottom() - s * 0.1;
  QPainterPath tri;
  tri.moveTo(sq.center().x(), top);
  tri.lineTo(sq.right() - s * 0.04, bottom);
  tri.lineTo(sq.left() + s * 0.04, bottom);
  tri.closeSubpath();
  // The edge pen is 9% of s wide; the round join rounds the three corners instead of mitring them.
  QPen edge(QColor(colour::kAmber).darker(115), s * 0.09);
  edge.setJoinStyle(Qt::RoundJoin);
  p.setPen(edge);
  p.setBrush(QColor(colour::kAmber));
  p.drawPath(tri);
  // The exclamation mark.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(colour::kInk));
  const double cx = sq.center().x(), w = s * 0.1;
  // The bar of the mark starts 0.28s below the apex and is 0.3s long and 0.1s wide. The dot has a
  // radius of 0.06s and is centred 0.13s above the base.
  p.drawRoundedRect(QRectF(cx - w / 2, top + s * 0.28, w, s * 0.3), w / 2, w / 2);
  p.drawEllipse(QPointF(cx, bottom - s * 0.13), w * 0.6, w * 0.6);
  p.restore();
}

const QStringList& startupWarningLines() {
  // The list is built on first call and kept for the program's life, so the returned reference
  // stays valid.
  static const QStringList lines{
      QStringLiteral("ATTENTION"),
      QStringLiteral("Ces calculs restent approximatifs."),
      QStringLiteral("Ils ne sont valables que si vous travaillez toutes les filières"),
      QStringLiteral("énergétiques et si vous êtes habitué aux charges lourdes."),
  };
  return lines;
}

void paintStartupWarning(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A light card with an amber edge.
  const QRectF card = hairlineBox(r);
  p.setPen(QPen(QColor(colour::kCardBorder), 1));
  p.setBrush(QColor(colour::kCardFill));
  p.drawRoundedRect(card, 6, 6);
  QPainterPath edge;
  edge.addRoundedRect(card, 6, 6);
  // Clipping to the card's rounded outline makes the 4-pixel amber strip follow the left corners.
  // Clipping is switched off again before the sign and text are drawn.
  p.setClipPath(edge);
  p.fillRect(QRectF(card.left(), card.top(), 4, card.height()), QColor(colour::kAmber));
  p.setClipping(false);

  // The sign is a square no larger than 44 pixels and no taller than r's height less 20. At the
  // designed 74-pixel height that is 44 (54, capped). It sits 14 px from the left edge, centred
  // vertically.
  const double sign = std::min(r.height() - 20, 44.0);
  paintWarningSign(p, QRectF(r.left() + 14, r.center().y() - sign / 2, sign, sign));

  const QStringList& lines = startupWarningLines();
  // The text starts 12 px right of the sign and stops 8 px from the right edge, with 6-pixel
  // margins top and bottom.
  const QRectF text(r.left() + sign + 26, r.top() + 6, r.width() - sign - 34, r.height() - 12);
  // Only the body lines are measured, in plain type, to pick one size from 11 down to 7 that the
  // heading and body share.
  const int body = fittingPixelSize(lines.mid(1), false, 11, 7, text.width());
  // The heading is told apart by its colour and spacing; in the body's bold
  // type, the notice's first paint needs no font of its own for it.
  const QFont bold = uiFont(body, true);
  QFont heading = bold;
  heading.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  const QFont plain = uiFont(body, false);
  const double headH = QFontMetricsF(heading).height();
  const double lineH = QFontMetricsF(plain).height();
  // Centres in the text rectangle a block made of the heading, a 2-pixel gap and three body lines.
  double y = text.top() + (text.height() - headH - 3 * lineH - 2) / 2;
  p.setFont(heading);
  p.setPen(QColor(colour::kArtRed));
  p.drawText(QRectF(text.left(), y, text.width(), headH), Qt::AlignLeft | Qt::AlignVCenter,
             lines[0]);
  y += headH + 2;
  p.setPen(QColor(colour::kInk));
  for (int i = 1; i < lines.size(); ++i) {
    // The first body line is set bold, the others plain.
    p.setFont(i == 1 ? bold : plain);
    p.drawText(QRectF(text.left(), y, text.width(), lineH), Qt::AlignLeft | Qt::AlignVCenter,
               lines[i]);
    y += lineH;
  }
  p.restore();
}

void paintAvatar(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  fillVertical(p, r, QColor(colour::kAvatarTop), QColor(colour::kAvatarBottom));
  // The shoulder ellipse is centred 0.14s below the square's bottom and reaches 0.56s below it.
  // The clip keeps that overflow inside r.
  p.setClipRect(r);
  const QRectF sq = centredSquare(r);
  const double s = sq.width();
  const QPointF c = sq.center();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(colour::kSlateLight));
  // Shoulders, then the head.
  p.drawEllipse(QPointF(c.x(), sq.bottom() + s * 0.14), s * 0.4, s * 0.42);
  p.drawEllipse(QPointF(c.x(), c.y() - s * 0.1), s * 0.16, s * 0.16);
  p.restore();
}

// QIcon takes ownership of the engine, so each call gives an icon with its own fresh pixmap cache.
QIcon appIcon() { return QIcon(new EmblemIconEngine); }

}  // namespace trix::art
