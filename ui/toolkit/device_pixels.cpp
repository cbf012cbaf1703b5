#include "ui/toolkit/device_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace trix::devpx {

QRect deviceRect(const QPainter& p, const QRect& logical) {
  // Each edge to the nearest pixel edge, as the toolkit maps a clip region
  // and fills a rectangle.
  const QRectF exact = p.deviceTransform().mapRect(QRectF(logical));
  return QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
               QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
}

int lineWidth(const QPainter& p, int logicalPx) {
  const double scale = std::abs(p.deviceTransform().m11());
  return std::max(1, static_cast<int>(std::lround(logicalPx * scale)));
}

void fillDevice(QPainter& p, const QRect& device, const QColor& colour) {
  if (device.isEmpty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Pixel edges fall between pixel centres, so a rounding of the mapped
  // back rectangle either way still covers exactly these pixels.
  p.fillRect(p.deviceTransform().inverted().mapRect(QRectF(device)), colour);
  p.restore();
}

void frameDevice(QPainter& p, const QRect& device, int width, std::initializer_list<Ring> rings) {
  QRect r = device;
  for (const Ring& ring : rings) {
    if (r.width() <= 0 || r.height() <= 0) return;
    fillDevice(p, QRect(r.left(), r.top(), r.width(), width), ring.topLeft);
    fillDevice(p, QRect(r.left(), r.top(), width, r.height()), ring.topLeft);
    fillDevice(p, QRect(r.left(), r.bottom() - width + 1, r.width(), width), ring.bottomRight);
    fillDevice(p, QRect(r.right() - width + 1, r.top(), width, r.height()), ring.bottomRight);
    r.adjust(width, width, -width, -width);
  }
}

void frame(QPainter& p, const QRect& logical, std::initializer_list<Ring> rings) {
  frameDevice(p, deviceRect(p, logical), lineWidth(p), rings);
}

}  // namespace trix::devpx
