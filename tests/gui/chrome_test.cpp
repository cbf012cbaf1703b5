#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <optional>
#include <vector>

#include "tests/gui/test_access.h"
#include "ui/shell/drag_strip.h"
#include "ui/shell/framed_window.h"
#include "ui/shell/image_button.h"
#include "ui/toolkit/twips.h"

using namespace trix;

namespace {

struct ChromeFixture : ::testing::Test {
  FramedWindow window{6855, 3390};
  DragStrip* strip = new DragStrip(window.client());
  ImageButton* button = new ImageButton(window.client(), "Quitter", "X", QRect(6420, 135, 340, 280),
                                        QPoint(6410, 60), FaceSize::Small, "Image5", "Image6");
  void SetUp() override {
    strip->setGeometry(twRect(0, 0, 6855, 855));
    strip->stackUnder(TestAccess::pressedFace(*button));
    window.move(200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

TEST_F(ChromeFixture, PressOnButtonAndReleaseOutsideRunsTheActionOnce) {
  QSignalSpy spy(button, &ImageButton::triggered);
  QTest::mousePress(button, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(TestAccess::releasedFace(*button)->isVisible());
  EXPECT_TRUE(TestAccess::pressedFace(*button)->isVisible());
  EXPECT_EQ(spy.count(), 0);
  // The release reaches the pressed label even far outside it.
  QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(-300, 400));
  EXPECT_TRUE(TestAccess::releasedFace(*button)->isVisible());
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(ChromeFixture, StripDragMovesTheWindowByThePointerDisplacement) {
  const QPoint start = window.pos();
  const QPoint grab(200, 20);
  QTest::mousePress(strip, Qt::LeftButton, {}, grab);
  QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(px(300), px(-150))),
                   strip->mapToGlobal(QPointF(grab + QPoint(px(300), px(-150)))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(strip, &move);
  EXPECT_EQ(window.pos(), start + QPoint(20, -10));  // 300 and -150 twips
  QTest::mouseRelease(strip, Qt::LeftButton, {}, grab + QPoint(20, -10));
  QMouseEvent later(QEvent::MouseMove, QPointF(grab + QPoint(50, 50)),
                    strip->mapToGlobal(QPointF(grab + QPoint(50, 50))), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(strip, &later);
  EXPECT_EQ(window.pos(), start + QPoint(20, -10));
}

TEST_F(ChromeFixture, RightPressStartsNoDrag) {
  QTest::mousePress(strip, Qt::RightButton, {}, QPoint(100, 20));
  EXPECT_FALSE(strip->dragActive());
  QTest::mouseRelease(strip, Qt::RightButton, {}, QPoint(100, 20));
  QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 20));
  EXPECT_TRUE(strip->dragActive());
  QTest::mouseRelease(strip, Qt::RightButton, {}, QPoint(100, 20));
  EXPECT_FALSE(strip->dragActive());
}

// The window manager is asked to move the window only once the pointer has
// gone past the drag distance with the left button held: a tap (press and
// release at once, as a touchpad or xdotool sends it) never hands it a move
// that would outlive the release. Where the server says where the button
// stands (X11), the move is handed over only while it is down, the point
// pressed under the pointer, and a release that still reaches the strip
// ends the manager's move.
TEST_F(ChromeFixture, StripAsksTheWindowManagerOnlyPastTheDragDistance) {
  const int d = QGuiApplication::styleHints()->startDragDistance();
  ASSERT_GE(d, 2);
  enum Kind { Press, Move, Release };
  struct Step {
    Kind kind;
    QPoint pointer;  // from the point first pressed, in px on the screen
    Qt::MouseButton button;
    Qt::MouseButtons held;  // after the step
  };
  const Qt::MouseButtons left = Qt::LeftButton, none = Qt::NoButton;
  const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
  struct Case {
    const char* what;
    bool managerMoves;  // whether the window manager takes the move over
    std::vector<Step> steps;
    int asked;                                    // requests to the window manager
    QPoint moved;                                 // by the program
    std::optional<bool> leftDown = std::nullopt;  // what the server says, where it is asked
    int cancelled = 0;                            // manager's moves ended by the program
    bool handedOver = false;                      // at the end
  } cases[] = {
      {"tap",
       true,
       {{Press, {}, Qt::LeftButton, left}, {Release, {}, Qt::LeftButton, none}},
       0,
       {}},
      {"small move",
       true,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {1, 1}, Qt::NoButton, left},
        {Move, {d / 2, d - d / 2 - 1}, Qt::NoButton, left},
        {Release, {d / 2, d - d / 2 - 1}, Qt::LeftButton, none}},
       0,
       {}},
      {"long move, the manager takes it",
       true,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {1, 0}, Qt::NoButton, left},
        {Move, {d, 1}, Qt::NoButton, left},
        {Move, {d + 30, 12}, Qt::NoButton, left}},
       1,
       {}},
      {"long move, by hand where the manager refuses",
       false,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {0, -d}, Qt::NoButton, left},
        {Move, {40, -25}, Qt::NoButton, left},
        {Release, {40, -25}, Qt::LeftButton, none},
        {Move, {90, 90}, Qt::NoButton, none}},
       1,
       {40, -25}},
      {"another button released before the distance",
       false,
       {{Press, {}, Qt::LeftButton, left},
        {Press, {}, Qt::RightButton, both},
        {Release, {}, Qt::RightButton, left},
        {Move, {40, 0}, Qt::NoButton, left}},
       0,
       {}},
      {"another button released during a drag by hand",
       false,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {30, 0}, Qt::NoButton, left},
        {Press, {30, 0}, Qt::RightButton, both},
        {Release, {30, 0}, Qt::RightButton, left},
        {Move, {80, 0}, Qt::NoButton, left}},
       1,
       {30, 0}},
      {"right button alone",
       true,
       {{Press, {}, Qt::RightButton, Qt::RightButton},
        {Move, {40, 0}, Qt::NoButton, Qt::RightButton},
        {Release, {40, 0}, Qt::RightButton, none}},
       0,
       {}},
      {"X11: the manager takes it with the point pressed under the pointer",
       true,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {1, 0}, Qt::NoButton, left},
        {Move, {50, 30}, Qt::NoButton, left}},
       1,
       {50, 30},
       true,
       0,
       true},
      {"X11: released before the request",
       true,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {30, 20}, Qt::NoButton, left},
        {Release, {30, 20}, Qt::LeftButton, none}},
       0,
       {30, 20},
       false},
      {"X11: released between motions, after the request",
       true,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {30, 20}, Qt::NoButton, left},
        {Release, {36, 24}, Qt::LeftButton, none},
        {Move, {80, 80}, Qt::NoButton, none}},
       1,
       {36, 24},
       true,
       1},
      {"X11: another button pressed during the manager's move",
       true,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {30, 20}, Qt::NoButton, left},
        {Press, {30, 20}, Qt::RightButton, both},
        {Release, {32, 21}, Qt::RightButton, left},
        {Move, {60, 40}, Qt::NoButton, left}},
       1,
       {30, 20},
       true,
       1},
      {"X11: the release went elsewhere",
       true,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {30, 20}, Qt::NoButton, left},
        {Move, {40, 20}, Qt::NoButton, none}},
       1,
       {30, 20},
       true,
       1},
      {"X11: by hand where the manager refuses",
       false,
       {{Press, {}, Qt::LeftButton, left},
        {Move, {30, 20}, Qt::NoButton, left},
        {Move, {45, 25}, Qt::NoButton, left},
        {Release, {45, 25}, Qt::LeftButton, none}},
       1,
       {45, 25},
       true},
  };
  const QPoint grab(200, 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int asked = 0, cancelled = 0;
    strip->setSystemMove([&](QWindow*) {
      ++asked;
      return c.managerMoves;
    });
    strip->setButtonQuery([&] { return c.leftDown; });
    strip->setCancelMove([&](QWindow*) { ++cancelled; });
    QMouseEvent reset(QEvent::MouseButtonRelease, QPointF(), strip->mapToGlobal(QPointF()),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &reset);  // no drag left over from the case before
    cancelled = 0;
    window.move(200, 150);
    const QPoint start = window.pos();
    for (const Step& step : c.steps) {
      // The strip moves with the window: the pointer stands elsewhere in it.
      const QPointF local = grab + step.pointer - (window.pos() - start);
      const QPointF global = strip->mapToGlobal(local);
      const QEvent::Type type = step.kind == Press  ? QEvent::MouseButtonPress
                                : step.kind == Move ? QEvent::MouseMove
                                                    : QEvent::MouseButtonRelease;
      QMouseEvent e(type, local, global, step.button, step.held, Qt::NoModifier);
      QApplication::sendEvent(strip, &e);
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(window.pos() - start, c.moved);
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_EQ(strip->handedOver(), c.handedOver);
    if (c.steps.back().kind == Release) {
      EXPECT_FALSE(strip->dragActive());
    }
  }
}

// The border drawn over the window is no element for screen readers: the
// window holds its client area alone.
TEST_F(ChromeFixture, ScreenReadersFindTheClientAreaAloneInTheWindow) {
  QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&window);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->childCount(), 1);
  EXPECT_EQ(w->child(0)->object(), window.client());
  EXPECT_EQ(w->indexOfChild(w->child(0)), 0);
}

TEST(FramedWindow, OuterHeightKeepsTheTopEdge) {
  FramedWindow w(6825, 3390);
  w.move(100, 100);
  EXPECT_EQ(w.client()->height(), px(3390));
  w.setOuterHeightTwips(4860);
  EXPECT_EQ(w.client()->height(), px(4830));
  EXPECT_EQ(w.outerHeightTwips(), 4860);
  EXPECT_EQ(w.pos(), QPoint(100, 100));
}

// Where a window opens, for an available area of 1280 x 1000 from (0, 24).
TEST(FramedWindow, OpensInsideTheAvailableArea) {
  using P = FramedWindow::Placement;
  const QRect area(0, 24, 1280, 1000);
  struct Case {
    const char* what;
    QSize size;
    P placement;
    std::optional<QPoint> at;
  } cases[] = {
      {"centred when it fits", {860, 534}, P::Centred, QPoint(210, 257)},
      {"too wide: starts at the left edge", {2580, 534}, P::Centred, QPoint(0, 257)},
      {"too tall: title band at the top", {860, 1602}, P::Centred, QPoint(210, 24)},
      {"larger both ways", {2580, 1602}, P::Centred, QPoint(0, 24)},
      {"system's place when it fits", {579, 552}, P::SystemDefault, std::nullopt},
      {"system's place refused when too large", {1737, 1656}, P::SystemDefault, QPoint(0, 24)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FramedWindow::placeIn(area, c.size, c.placement), c.at) << c.what;
}

// Where a widget's native window stands when it is made.
class MadeAt : public QObject {
 public:
  QPoint at{-1, -1};

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WinIdChange && at == QPoint(-1, -1))
      at = static_cast<QWidget*>(o)->windowHandle()->position();
    return false;
  }
};

// The native window is made at the window's place, never at 0,0 first: a
// window manager framing it there could make the toolkit take 0,0 for its
// place, and open drop-downs and menus off the window.
TEST(FramedWindow, TheNativeWindowIsMadeInItsPlace) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint centred =
      *FramedWindow::placeIn(area, QSize(860, 534), FramedWindow::Placement::Centred);
  ASSERT_NE(centred, QPoint(0, 0));
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "made ahead of the show" : "made by the show");
    FramedWindow w(12870, 7980);  // 860 x 534 with its border
    ASSERT_EQ(w.size(), QSize(860, 534));
    MadeAt made;
    w.installEventFilter(&made);
    if (ahead) w.createPlaced();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(made.at, centred);
    EXPECT_EQ(w.mapToGlobal(QPoint(0, 0)), centred);
  }
}

TEST(FramedWindow, AWindowLargerThanItsScreenShowsItsTopLeft) {
  FramedWindow w(30000, 3000);  // 2000 px wide: wider than any test screen
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QRect area = w.screen()->availableGeometry();
  ASSERT_GT(w.width(), area.width());
  EXPECT_EQ(w.x(), area.x());
  EXPECT_GE(w.y(), area.y());
}

}  // namespace
