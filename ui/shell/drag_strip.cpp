#include "ui/shell/drag_strip.h"

#include <QMouseEvent>
#include <QWindow>

namespace trix {

DragStrip::DragStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Privee01"));
  setAttribute(Qt::WA_TranslucentBackground);
}

void DragStrip::mousePressEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  // The window manager moves the window where it can (it then keeps it
  // reachable and follows the desktop's habits); by hand otherwise.
  if (QWindow* handle = window()->windowHandle(); handle && handle->startSystemMove()) return;
  active_ = true;
  grab_ = e->position();
}

void DragStrip::mouseMoveEvent(QMouseEvent* e) {
  if (!active_) return;
  const QPointF shift = e->position() - grab_;
  window()->move(window()->pos() + shift.toPoint());
}

void DragStrip::mouseReleaseEvent(QMouseEvent*) { active_ = false; }

}  // namespace trix
