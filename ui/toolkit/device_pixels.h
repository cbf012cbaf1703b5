#pragma once
// Lines on whole device pixels, whatever the device pixel ratio: a line n
// logical pixels wide is round(n × ratio) device pixels (at least one), the
// same on every side, every pixel of it in its colour.

#include <QColor>
#include <QRect>
#include <initializer_list>

class QPainter;

namespace trix::devpx {

// The device pixels a logical rectangle covers under the painter's
// transform, each edge rounded as the toolkit rounds a widget's clip.
QRect deviceRect(const QPainter& p, const QRect& logical);

// The device width of a line `logicalPx` wide, at the painter's scale.
int lineWidth(const QPainter& p, int logicalPx = 1);

// Fills a rectangle given in device pixels, antialiasing aside.
void fillDevice(QPainter& p, const QRect& device, const QColor& colour);

// One ring of a frame: its top and left sides, then its bottom and right
// sides over their corners.
struct Ring {
  QColor topLeft;
  QColor bottomRight;
};

// Rings along the inside of a device rectangle, outermost first, each
// `width` device pixels wide.
void frameDevice(QPainter& p, const QRect& device, int width, std::initializer_list<Ring> rings);

// The same along the inside of a logical rectangle, each ring one logical
// pixel wide.
void frame(QPainter& p, const QRect& logical, std::initializer_list<Ring> rings);

}  // namespace trix::devpx
