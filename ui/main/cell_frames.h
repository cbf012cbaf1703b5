#pragma once
// The result cells' backgrounds and frames, each made once for its size on
// whole device pixels: each of its lines is round(ratio) device pixels wide
// on every side. At some ratios cells of one size cover one device pixel
// more or less, depending on where they stand: each size has its own.

#include <QColor>
#include <QPixmap>
#include <map>
#include <tuple>

class QPainter;
class QRect;

namespace trix {

class CellFrames {
 public:
  // Paints the background and frame of a cell at r: sunken or flat, or, for
  // the keyboard's cell, a ring of the colour `ring`.
  void paint(QPainter& p, const QRect& r, bool sunken, bool focused, const QColor& ring);

 private:
  const QPixmap& frame(const QPainter& painter, const QRect& r, bool sunken, bool focused,
                       const QColor& ring);

  // By device size and focus, for one ratio and one kind of frame.
  std::map<std::tuple<int, int, bool>, QPixmap> frames_;
  qreal ratio_ = 0;
  bool sunken_ = true;
  QColor ring_;
};

}  // namespace trix
