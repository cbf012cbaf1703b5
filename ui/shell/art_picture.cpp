#include "ui/shell/art_picture.h"

#include <QPainter>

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
  const QRectF inner = bordered_ ? QRectF(rect()).adjusted(1, 1, -1, -1) : QRectF(rect());
  painter_(p, inner);
  if (bordered_) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(120, 128, 142));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace trix
