#include "ui/shell/drag_strip.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

namespace trix {

DragStrip::DragStrip(QWidget* parent)
    : QWidget(parent), systemMove_([](QWindow* w) { return w->startSystemMove(); }) {
  setObjectName(QStringLiteral("Privee01"));
  setAttribute(Qt::WA_TranslucentBackground);
}

void DragStrip::mousePressEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  state_ = State::Armed;
  grab_ = e->position();
  grabGlobal_ = e->globalPosition();
}

void DragStrip::mouseMoveEvent(QMouseEvent* e) {
  if (state_ == State::Armed) {
    if (!(e->buttons() & Qt::LeftButton)) {  // its release never came here
      state_ = State::Idle;
      return;
    }
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    if ((e->globalPosition() - grabGlobal_).manhattanLength() < distance) return;
    // The window manager moves the window where it can (it then keeps it
    // reachable and follows the desktop's habits, its own release rules
    // included); by hand otherwise, the point pressed under the pointer.
    QWindow* handle = window()->windowHandle();
    if (handle && systemMove_ && systemMove_(handle)) {
      state_ = State::Idle;
      return;
    }
    state_ = State::ByHand;
  }
  if (state_ == State::ByHand) follow(e->position());
}

void DragStrip::follow(const QPointF& pointer) {
  window()->move(window()->pos() + (pointer - grab_).toPoint());
}

void DragStrip::mouseReleaseEvent(QMouseEvent*) { state_ = State::Idle; }

}  // namespace trix
