#include "ui/shell/drag_strip.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include "ui/shell/x11_pointer.h"

namespace trix {

DragStrip::DragStrip(QWidget* parent)
    : QWidget(parent),
      systemMove_([](QWindow* w) { return w->startSystemMove(); }),
      buttonQuery_(&x11::leftButtonDown),
      cancelMove_(&x11::cancelMove) {
  setObjectName(QStringLiteral("Privee01"));
  setAttribute(Qt::WA_TranslucentBackground);
}

void DragStrip::mousePressEvent(QMouseEvent* e) {
  // A press that reaches the strip: the manager is not moving the window.
  if (state_ == State::HandedOver) endHandedMove();
  if (!(e->buttons() & Qt::LeftButton)) return;
  state_ = State::Armed;
  grab_ = e->position();
  grabGlobal_ = e->globalPosition();
}

void DragStrip::mouseMoveEvent(QMouseEvent* e) {
  const bool leftHeld = e->buttons() & Qt::LeftButton;
  switch (state_) {
    case State::Idle:
      return;
    case State::Armed:
      if (!leftHeld) {  // its release never came here
        state_ = State::Idle;
        return;
      }
      if ((e->globalPosition() - grabGlobal_).manhattanLength() <
          QGuiApplication::styleHints()->startDragDistance())
        return;
      startMove(e->globalPosition());
      return;
    case State::ByHand:
      if (leftHeld)
        follow(e->globalPosition());
      else
        state_ = State::Idle;
      return;
    case State::HandedOver:
      // The manager has not taken the pointer: a move without the button
      // means the release went elsewhere.
      if (!leftHeld) endHandedMove();
      return;
  }
}

void DragStrip::startMove(const QPointF& pointer) {
  // The event's buttons are as old as the event: the server says whether the
  // button is still down. Released already, the drag ends by hand at its
  // release, which is on its way here.
  const std::optional<bool> down = buttonQuery_ ? buttonQuery_() : std::nullopt;
  const bool known = down.has_value();
  if (known && !*down) {
    state_ = State::ByHand;
    follow(pointer);
    return;
  }
  // The manager's move starts with the point pressed under the pointer.
  if (known) follow(pointer);
  // The window manager moves the window where it can (it then keeps it
  // reachable and follows the desktop's habits, its own release rules
  // included); by hand otherwise.
  QWindow* handle = window()->windowHandle();
  if (handle && systemMove_ && systemMove_(handle)) {
    state_ = known ? State::HandedOver : State::Idle;
    // A move without a button would otherwise never reach the strip.
    setMouseTracking(state_ == State::HandedOver);
    return;
  }
  state_ = State::ByHand;
  if (!known) follow(pointer);
}

void DragStrip::endHandedMove() {
  state_ = State::Idle;
  setMouseTracking(false);
  if (cancelMove_) cancelMove_(window()->windowHandle());
}

void DragStrip::follow(const QPointF& pointer) {
  QWidget* w = window();
  w->move((pointer - grab_ - QPointF(mapTo(w, QPoint()))).toPoint() -
          (w->geometry().topLeft() - w->pos()));
}

void DragStrip::mouseReleaseEvent(QMouseEvent* e) {
  if (state_ == State::HandedOver) {
    // The release came before the manager took the pointer: its move would
    // outlive the drag.
    endHandedMove();
    follow(e->globalPosition());
  }
  state_ = State::Idle;
}

}  // namespace trix
