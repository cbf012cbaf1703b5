#include "ui/shell/art_picture.h"

#include <QPainter>

#include "ui/toolkit/device_pixels.h"

namespace trix {

ArtPicture::ArtPicture(const QString& name, QRect geometryPx, Painter painter, QWidget* parent,
                       bool bordered)
    : QWidget(parent), painter_(std::move(painter)), bordered_(bordered) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(geometryPx);
}

void ArtPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!bordered_) {
    painter_(p, QRectF(rect()));
    return;
  }
  // The border along the inside of the device pixels the picture covers,
  // the content on exactly the pixels within it, painted first: no pixel of
  // the border is shared with it or blended, at any ratio.
  const QRect outer = devpx::deviceRect(p, rect());
  const int width = devpx::lineWidth(p);
  const QRect inner = outer.adjusted(width, width, -width, -width);
  p.save();
  painter_(p, p.deviceTransform().inverted().mapRect(QRectF(inner)));
  p.restore();
  const QColor line(120, 128, 142);
  devpx::frameDevice(p, outer, width, {{line, line}});
}

}  // namespace trix
