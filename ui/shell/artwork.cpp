#include "ui/shell/artwork.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include "platform/qt/style.h"

namespace trix::art {

namespace {

const QColor kInk(38, 44, 58);
const QColor kAccent(200, 40, 40);

}  // namespace

void paintFace(QPainter& p, const QRectF& r, bool pressed) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  if (pressed) {
    g.setColorAt(0, QColor(176, 180, 188));
    g.setColorAt(1, QColor(212, 215, 221));
  } else {
    g.setColorAt(0, QColor(250, 251, 252));
    g.setColorAt(0.5, QColor(232, 234, 238));
    g.setColorAt(1, QColor(206, 209, 215));
  }
  p.setPen(QPen(pressed ? QColor(110, 114, 124) : QColor(150, 154, 163), 1));
  p.setBrush(g);
  p.drawRoundedRect(box, 3, 3);
  if (!pressed) {
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(box.left() + 3, box.top() + 1.5), QPointF(box.right() - 3, box.top() + 1.5));
  }
  p.restore();
}

void paintEmblem(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double s = std::min(r.width(), r.height());
  const QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
  // Disc
  QRadialGradient disc(sq.center() - QPointF(s * 0.15, s * 0.2), s * 0.7);
  disc.setColorAt(0, QColor(230, 70, 60));
  disc.setColorAt(1, QColor(140, 18, 22));
  p.setPen(QPen(QColor(90, 10, 14), s * 0.03));
  p.setBrush(disc);
  p.drawEllipse(sq.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));
  // Barbell: bar and two plates on each side.
  const double cy = sq.center().y();
  const QColor steel(240, 242, 246);
  p.setPen(Qt::NoPen);
  p.setBrush(steel);
  p.drawRoundedRect(QRectF(sq.left() + s * 0.14, cy - s * 0.03, s * 0.72, s * 0.06), s * 0.02, s * 0.02);
  auto plate = [&](double x, double h) {
    p.drawRoundedRect(QRectF(x, cy - h / 2, s * 0.07, h), s * 0.02, s * 0.02);
  };
  plate(sq.left() + s * 0.22, s * 0.42);
  plate(sq.left() + s * 0.30, s * 0.32);
  plate(sq.right() - s * 0.29, s * 0.42);
  plate(sq.right() - s * 0.37, s * 0.32);
  p.restore();
}

void paintTitleBand(QPainter& p, const QRectF& band) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, QColor(58, 66, 84));
  g.setColorAt(1, QColor(30, 35, 47));
  p.fillRect(band, g);
  // A thin accent line under the band.
  p.fillRect(QRectF(band.left(), band.bottom() - 2, band.width(), 2), kAccent);
  const double h = band.height() - 2;
  paintEmblem(p, QRectF(band.left() + 6, band.top() + 5, h - 10, h - 10));
  QFont f = uiFont(22, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  p.setFont(f);
  p.setPen(QColor(255, 255, 255, 235));
  p.drawText(QRectF(band.left() + h + 6, band.top(), band.width(), h * 0.62),
             Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("T.R.I.X."));
  p.restore();
}

void paintBody(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(238, 240, 243));
  g.setColorAt(1, QColor(214, 218, 224));
  p.fillRect(r, g);
}

void paintPanel(QPainter& p, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(250, 251, 252));
  g.setColorAt(1, QColor(236, 238, 242));
  p.setPen(QPen(QColor(178, 184, 194), 1));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  p.restore();
}

void paintBottomBand(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(200, 205, 213));
  g.setColorAt(1, QColor(170, 176, 187));
  p.fillRect(r, g);
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), QColor(150, 156, 167));
}

void paintEmbossedNotice(QPainter& p, const QRectF& r, const QStringList& lines,
                         bool headingFirst) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(206, 208, 212));
  g.setColorAt(1, QColor(168, 171, 177));
  p.fillRect(r, g);
  if (lines.isEmpty()) {
    p.restore();
    return;
  }
  const int n = static_cast<int>(lines.size());
  const double rowH = r.height() / (n + (headingFirst ? 0.6 : 0.0));
  double y = r.top();
  for (int i = 0; i < n; ++i) {
    const bool heading = headingFirst && i == 0;
    const double h = heading ? rowH * 1.6 : rowH;
    QFont f = uiFont(std::max(8, static_cast<int>(rowH * (heading ? 0.95 : 0.62))), true);
    if (heading) f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // Shrink a line that would not fit the width.
    QFontMetricsF fm(f);
    while (fm.horizontalAdvance(lines[i]) > r.width() - 8 && f.pixelSize() > 6) {
      f.setPixelSize(f.pixelSize() - 1);
      fm = QFontMetricsF(f);
    }
    p.setFont(f);
    const QRectF row(r.left(), y, r.width(), h);
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(row.translated(1, 1), Qt::AlignCenter, lines[i]);
    p.setPen(QColor(96, 98, 104));
    p.drawText(row, Qt::AlignCenter, lines[i]);
    y += h;
  }
  p.restore();
}

QIcon appIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintEmblem(p, QRectF(0, 0, size, size));
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace trix::art
