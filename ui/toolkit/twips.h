#pragma once
// Window geometry is designed in twips, 1440 to the inch; at the logical
// 96 pixels to the inch, one logical pixel is 15 twips.

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace trix {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kLogicalDpi = 96.0;
inline constexpr double kTwipsPerPixel = kTwipsPerInch / kLogicalDpi;
inline constexpr double kMmPerInch = 25.4;

// Millimetres to twips.
constexpr double twipsOfMm(double mm) { return mm / kMmPerInch * kTwipsPerInch; }

// Twips to logical pixels, to the nearest pixel.
constexpr int px(double twips) {
  const double p = twips / kTwipsPerPixel;
  return static_cast<int>(p < 0 ? p - 0.5 : p + 0.5);
}
constexpr double pxF(double twips) { return twips / kTwipsPerPixel; }
constexpr double twipsF(double pixels) { return pixels * kTwipsPerPixel; }

inline QRect twRect(int left, int top, int width, int height) {
  return QRect(px(left), px(top), px(width), px(height));
}
// A rectangle given in twips, in logical pixels: rounded, or exact.
inline QRect twRect(const QRect& tw) { return twRect(tw.x(), tw.y(), tw.width(), tw.height()); }
inline QRectF twRectF(const QRect& tw) {
  return QRectF(pxF(tw.x()), pxF(tw.y()), pxF(tw.width()), pxF(tw.height()));
}
inline QPoint twPoint(int left, int top) { return QPoint(px(left), px(top)); }
inline QSize twSize(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace trix
