#pragma once
// The transparent strip over a window's title band by which the user moves
// the window. A left press arms a drag; once the pointer has moved past the
// platform's drag distance with the left button held, the strip asks the
// window manager to move the window, and where it refuses, moves it by hand:
// each move shifts the window by the pointer's displacement from the point
// pressed, and a release of any button ends the drag. A release before the
// pointer has gone that far is no drag: a tap moves nothing.
//
// Where the display server can say where the buttons stand now (X11), the
// move is handed over only while the left button is still down, with the
// point pressed put back under the pointer first; a release that still
// reaches the strip afterwards ends the manager's move and leaves the window
// with the point pressed under the release.

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

class QWindow;

namespace trix {

class DragStrip : public QWidget {
  Q_OBJECT
 public:
  explicit DragStrip(QWidget* parent);

  // A drag is armed or under way by hand.
  bool dragActive() const { return state_ == State::Armed || state_ == State::ByHand; }
  // The window manager was last asked to move the window, and no release
  // has reached the strip since.
  bool handedOver() const { return state_ == State::HandedOver; }

  // How the window manager is asked to move the window (true if it takes
  // the move over); the toolkit's request unless replaced, as tests do.
  using SystemMove = std::function<bool(QWindow*)>;
  void setSystemMove(SystemMove move) { systemMove_ = std::move(move); }
  // Whether the left button is down now (nullopt: not known), and how the
  // manager's move is ended: the X server's unless replaced.
  using ButtonQuery = std::function<std::optional<bool>()>;
  void setButtonQuery(ButtonQuery query) { buttonQuery_ = std::move(query); }
  using CancelMove = std::function<void(QWindow*)>;
  void setCancelMove(CancelMove cancel) { cancelMove_ = std::move(cancel); }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // Moves the window so that the point pressed is under `pointer` (on the
  // screen).
  void follow(const QPointF& pointer);
  // Past the drag distance: to the window manager, or by hand.
  void startMove(const QPointF& pointer);
  // Ends a move handed to the window manager that a release never reached.
  void endHandedMove();

  enum class State { Idle, Armed, ByHand, HandedOver };
  State state_ = State::Idle;
  QPointF grab_;        // pointer position within the strip when pressed
  QPointF grabGlobal_;  // the same on the screen
  SystemMove systemMove_;
  ButtonQuery buttonQuery_;
  CancelMove cancelMove_;
};

}  // namespace trix
