#pragma once
// The transparent strip over a window's title band by which the user moves
// the window. A left press asks the window manager to move the window; where
// it refuses, the strip moves it by hand: the press grabs, each move shifts
// the window by the pointer's displacement from the grab point, any release
// ends the drag.

#include <QPointF>
#include <QWidget>

namespace trix {

class DragStrip : public QWidget {
  Q_OBJECT
 public:
  explicit DragStrip(QWidget* parent);
  bool dragActive() const { return active_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool active_ = false;
  QPointF grab_;  // pointer position within the strip when the drag began
};

}  // namespace trix
