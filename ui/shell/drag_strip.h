#pragma once
// The transparent strip over a window's title band by which the user moves
// the window. A left press arms a drag; once the pointer has moved past the
// platform's drag distance with the left button held, the strip asks the
// window manager to move the window, and where it refuses, moves it by hand:
// each move shifts the window by the pointer's displacement from the point
// pressed, and a release of any button ends the drag. A release before the
// pointer has gone that far is no drag: a tap moves nothing.

#include <QPointF>
#include <QWidget>
#include <functional>

class QWindow;

namespace trix {

class DragStrip : public QWidget {
  Q_OBJECT
 public:
  explicit DragStrip(QWidget* parent);

  // A drag is armed or under way by hand.
  bool dragActive() const { return state_ == State::Armed || state_ == State::ByHand; }

  // How the window manager is asked to move the window (true if it takes
  // the move over); the toolkit's request unless replaced, as tests do.
  using SystemMove = std::function<bool(QWindow*)>;
  void setSystemMove(SystemMove move) { systemMove_ = std::move(move); }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // Moves the window by the pointer's displacement from the point pressed.
  void follow(const QPointF& pointer);

  enum class State { Idle, Armed, ByHand };
  State state_ = State::Idle;
  QPointF grab_;        // pointer position within the strip when pressed
  QPointF grabGlobal_;  // the same on the screen
  SystemMove systemMove_;
};

}  // namespace trix
