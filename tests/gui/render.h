#pragma once
// A widget painted offscreen at a given device pixel ratio, as a screen of
// that ratio would show it.

#include <QImage>
#include <QWidget>

namespace trix::test {

inline QImage renderAt(QWidget* widget, qreal ratio) {
  QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  widget->render(&image);
  return image;
}

// The device pixel ratios a desktop offers.
inline constexpr qreal kRatios[] = {1, 1.25, 1.5, 1.75, 2};

}  // namespace trix::test
