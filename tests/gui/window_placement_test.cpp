#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <optional>

#include "ui/main/main_window.h"
#include "ui/shell/framed_window.h"
#include "ui/shell/notice_window.h"
#include "ui/shell/window_placement.h"

using namespace trix;
using placement::InSight;

namespace {

const QSize kGraph(579, 552);
const QSize kMain(860, 534);

// What of the real main window a window should leave in sight, with the
// main window's frame at `at`.
InSight mainInSightAt(QPoint at) {
  static const InSight local = [] {
    MainWindow w;
    EXPECT_EQ(w.frameGeometry().size(), kMain);
    return w.keepInSight();
  }();
  InSight keep = local;
  for (QList<QRect>* rects : {&keep.essentials, &keep.columns})
    for (QRect& r : *rects) r.translate(at);
  return keep;
}

QPoint centredIn(const QRect& area) {
  return *FramedWindow::placeIn(area, kMain, FramedWindow::Placement::Centred);
}

// Where the graph window opens beside the main window, on screens of
// several sizes, the main window where the program put it (and so free to
// move) or where the user dragged it; where the main window stands then,
// and what of it the graph window covers.
TEST(WindowPlacement, TheGraphWindowHidesAsLittleOfTheMainWindowAsTheScreenAllows) {
  struct Case {
    const char* what;
    QRect area;
    QPoint main;
    bool moved;  // by the user
    QPoint graph;
    QPoint mainAfter;
    int coversPx;       // of the main window's width
    bool essentials;    // the load, the count or a title band button
    int columnsHidden;  // result columns the graph window reaches into
  } cases[] = {
      {"2560x1440: room on the right",
       {0, 0, 2560, 1440},
       centredIn({0, 0, 2560, 1440}),
       false,
       {1710, 453},
       {850, 453},
       0,
       false,
       0},
      {"1920x1080: the pair centred",
       {0, 0, 1920, 1080},
       {530, 273},
       false,
       {1100, 273},
       {240, 273},
       0,
       false,
       0},
      {"1600 wide below a panel: the pair centred",
       {0, 24, 1600, 976},
       {370, 245},
       false,
       {940, 245},
       {80, 245},
       0,
       false,
       0},
      {"1920x1080, dragged to the same place: the left side hides no column",
       {0, 0, 1920, 1080},
       {530, 273},
       true,
       {0, 273},
       {530, 273},
       49,
       false,
       0},
      {"1080x1920 portrait: below",
       {0, 0, 1080, 1920},
       {110, 693},
       false,
       {110, 1227},
       {110, 693},
       0,
       false,
       0},
      {"portrait, dragged low: above",
       {0, 0, 1080, 1920},
       {110, 1300},
       true,
       {110, 748},
       {110, 1300},
       0,
       false,
       0},
      {"1366x768 dragged left: the side with more room",
       {0, 0, 1366, 768},
       {113, 117},
       true,
       {787, 117},
       {113, 117},
       186,
       true,
       3},
      {"1366x768 centred: the side that leaves the load and the buttons",
       {0, 0, 1366, 768},
       {253, 117},
       false,
       {0, 117},
       {253, 117},
       326,
       false,
       5},
      {"1280x720 centred: the side that hides fewer columns",
       {0, 0, 1280, 720},
       {210, 93},
       false,
       {0, 93},
       {210, 93},
       369,
       true,
       5},
      {"dragged right: room on the left",
       {0, 0, 1920, 1080},
       {1200, 100},
       true,
       {621, 100},
       {1200, 100},
       0,
       false,
       0},
      {"dragged near the bottom: raised to stay inside",
       {0, 0, 2560, 1440},
       {100, 1000},
       true,
       {960, 888},
       {100, 1000},
       0,
       false,
       0},
      {"dragged off to the left: at the left edge",
       {0, 0, 1920, 1080},
       {-900, 100},
       true,
       {0, 100},
       {-900, 100},
       0,
       false,
       0},
      {"second screen to the right",
       {1920, 0, 2560, 1440},
       centredIn({1920, 0, 2560, 1440}),
       false,
       {3630, 453},
       {2770, 453},
       0,
       false,
       0},
      {"960x540 (1920x1080 at scale 2): taller than the area, its top on screen",
       {0, 0, 960, 540},
       centredIn({0, 0, 960, 540}),
       false,
       {0, 0},
       {50, 3},
       529,
       true,
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect main(c.main, kMain);
    const InSight keep = mainInSightAt(c.main);
    const placement::Pair pair = placement::beside(c.area, main, kGraph, !c.moved, keep);
    const QRect graph(pair.window, kGraph);
    const QRect mainAfter(pair.opener.value_or(c.main), kMain);
    EXPECT_EQ(pair.window, c.graph);
    EXPECT_EQ(mainAfter.topLeft(), c.mainAfter);
    EXPECT_TRUE(!c.moved || !pair.opener) << "a window the user moved stays where it is";
    EXPECT_EQ((graph & mainAfter).width(), c.coversPx);
    const InSight after = mainInSightAt(mainAfter.topLeft());
    const auto hit = [&](const QRect& r) { return graph.intersects(r); };
    EXPECT_EQ(std::any_of(after.essentials.begin(), after.essentials.end(), hit), c.essentials);
    EXPECT_EQ(std::count_if(after.columns.begin(), after.columns.end(), hit), c.columnsHidden);
    // Never off-screen: the whole window where it fits, else its top left.
    const bool fits = c.area.width() >= kGraph.width() && c.area.height() >= kGraph.height();
    EXPECT_TRUE(fits ? c.area.contains(graph) : c.area.contains(graph.topLeft()));
    EXPECT_TRUE(!pair.opener || c.area.contains(mainAfter));
  }
}

// The about window opened during the start-up notice (459 x 142, centred)
// leaves the notice whole where the screen has room: below it, else beside
// it, else above; on a screen with room nowhere, it leaves the countdown and
// "OK" in sight.
TEST(WindowPlacement, AWindowOpenedDuringTheNoticeLeavesItInSight) {
  NoticeWindow notice;
  const QSize size = notice.frameGeometry().size(), about(457, 228);
  ASSERT_EQ(size, QSize(459, 142));
  struct Case {
    const char* what;
    QRect area;
    QPoint at;
    bool whole;  // the notice, else its countdown and "OK"
  } cases[] = {
      {"1920x1080: below", {0, 0, 1920, 1080}, {730, 611}, true},
      {"1400x400: beside, on the right", {0, 0, 1400, 400}, {929, 129}, true},
      {"800x480: no room, above", {0, 0, 800, 480}, {170, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect n(*FramedWindow::placeIn(c.area, size, FramedWindow::Placement::Centred), size);
    InSight keep = notice.keepInSight();
    for (QRect& r : keep.essentials) r.translate(n.topLeft());
    const QRect placed(placement::below(c.area, n, about, keep), about);
    EXPECT_EQ(placed.topLeft(), c.at);
    EXPECT_TRUE(c.area.contains(placed));
    EXPECT_EQ(!placed.intersects(n), c.whole);
    for (const QRect& r : keep.essentials) EXPECT_FALSE(placed.intersects(r));
  }
}

// Centred over the window it belongs to, inside the area.
TEST(WindowPlacement, OverItsOpenerInsideTheArea) {
  const QRect area(0, 0, 1366, 768);
  const QSize about(457, 228);
  EXPECT_EQ(placement::over(area, QRect({253, 117}, kMain), about), QPoint(454, 270));
  EXPECT_EQ(placement::over(area, QRect({-400, 600}, kMain), about), QPoint(0, 540));
}

// A window the program opens beside another it placed itself may move that
// window, so that both are whole; not one the user has moved.
TEST(WindowPlacement, AWindowMovesItsOpenerOnlyWhereTheProgramPutIt) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // An opener and a window that fit side by side, and nowhere else.
  const int w = area.width() * 4 / 10, h = area.height() * 6 / 10;
  for (const bool dragged : {false, true}) {
    SCOPED_TRACE(dragged ? "opener moved by the user" : "opener where the program put it");
    FramedWindow opener(w * 15 - 30, h * 15 - 30);
    opener.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
    ASSERT_EQ(opener.frameGeometry().size(), QSize(w, h));
    if (dragged) opener.move(opener.pos() + QPoint(3, 0));  // as the drag strip moves it
    const QPoint before = opener.pos();
    EXPECT_EQ(opener.movedByUser(), dragged);
    FramedWindow window(w * 15 - 30, h * 15 - 30);
    window.setOpener(&opener);
    window.setPlacement(FramedWindow::Placement::BesideOpener);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (dragged) {
      EXPECT_EQ(opener.pos(), before);
      EXPECT_TRUE(window.frameGeometry().intersects(opener.frameGeometry()));
    } else {
      EXPECT_NE(opener.pos(), before);
      EXPECT_FALSE(opener.movedByUser());  // the program's move is no user's
      EXPECT_FALSE(window.frameGeometry().intersects(opener.frameGeometry()));
      EXPECT_TRUE(area.contains(opener.frameGeometry()));
    }
    EXPECT_TRUE(area.contains(window.frameGeometry()));
  }
}

}  // namespace
