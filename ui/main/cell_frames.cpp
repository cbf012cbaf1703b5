#include "ui/main/cell_frames.h"

#include <QPainter>

#include "ui/toolkit/colours.h"
#include "ui/toolkit/device_pixels.h"

namespace trix {

const QPixmap& CellFrames::frame(const QPainter& painter, const QRect& r, bool sunken, bool focused,
                                 const QColor& ring) {
  const qreal ratio = painter.deviceTransform().m11();
  if (ratio != ratio_ || sunken != sunken_ || ring != ring_) {
    ratio_ = ratio;
    sunken_ = sunken;
    ring_ = ring;
    frames_.clear();
  }
  const QSize size = devpx::deviceRect(painter, r).size();
  QPixmap& pm = frames_[{size.width(), size.height(), focused}];
  if (pm.isNull()) {
    pm = QPixmap(size);
    QPainter p(&pm);
    const QRect all = pm.rect();
    const int line = devpx::lineWidth(painter);
    const QColor white(colour::kWhite);
    p.fillRect(all, white);
    if (focused) {
      // The keyboard's cell: in place of the frame, a ring of the selection
      // colour, softened on its inner line.
      const QColor inner((ring.red() + white.red()) / 2, (ring.green() + white.green()) / 2,
                         (ring.blue() + white.blue()) / 2);
      devpx::frameDevice(p, all, line, {{ring, ring}, {inner, inner}});
    } else if (sunken) {
      // Two-tone bevel: shadow on the top and left edges, light on the others.
      devpx::frameDevice(p, all, line,
                         {{QColor(colour::kBevelOuterShadow), QColor(colour::kBevelOuterLight)},
                          {QColor(colour::kBevelInnerShadow), QColor(colour::kBevelInnerLight)}});
    } else {
      const QColor black(colour::kBlack);
      devpx::frameDevice(p, all, line, {{black, black}});
    }
    p.end();
    pm.setDevicePixelRatio(ratio);
  }
  return pm;
}

void CellFrames::paint(QPainter& p, const QRect& r, bool sunken, bool focused, const QColor& ring) {
  const QPixmap& pm = frame(p, r, sunken, focused, ring);
  // Drawn pixel for pixel on the device pixels the cell covers.
  const QRectF at = p.deviceTransform().inverted().mapRect(QRectF(devpx::deviceRect(p, r)));
  p.drawPixmap(at, pm, QRectF(pm.rect()));
}

}  // namespace trix
