// Lines drawn on whole device pixels at every ratio a desktop offers: a line
// one logical pixel wide is round(ratio) device pixels (at least one), the
// same on all four sides, every pixel of it in its colour.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "tests/gui/render.h"
#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/shell/about_window.h"
#include "ui/shell/notice_window.h"
#include "ui/toolkit/twips.h"

using namespace trix;

namespace {

int lineWidth(qreal ratio) { return std::max(1, qRound(ratio)); }

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Along each side of `device` (a rectangle of device pixels in `img`): the
// outer `width` pixels in the side's colour, then `width` pixels in the
// colour of the next ring, if any; the pixel after the last ring is opaque
// and of another colour (no seam of the border's colour, no gap).
struct Side {
  const char* name;
  std::vector<QRgb> rings;  // outermost first
};

void expectRings(const QImage& img, const QRect& device, int width, const Side (&sides)[4]) {
  const int step = 11;
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    const bool vertical = side.name[0] == 'l' || side.name[0] == 'r';
    const int from = (vertical ? device.top() : device.left()) + 3 * width;
    const int to = (vertical ? device.bottom() : device.right()) - 3 * width;
    int mismatches = 0;
    for (int along = from; along <= to; along += step) {
      for (int depth = 0; depth <= width * static_cast<int>(side.rings.size()); ++depth) {
        QPoint at;
        switch (side.name[0]) {
          case 'l':
            at = {device.left() + depth, along};
            break;
          case 'r':
            at = {device.right() - depth, along};
            break;
          case 't':
            at = {along, device.top() + depth};
            break;
          default:
            at = {along, device.bottom() - depth};
            break;
        }
        const size_t ring = static_cast<size_t>(depth / width);
        const QRgb seen = rgb(img, at.x(), at.y());
        const bool ok = ring < side.rings.size() ? seen == (side.rings[ring] & 0xFFFFFF)
                                                 : qAlpha(img.pixel(at)) == 255 &&
                                                       seen != (side.rings.back() & 0xFFFFFF);
        if (!ok && ++mismatches <= 3)
          ADD_FAILURE() << "at " << at.x() << "," << at.y() << " (depth " << depth
                        << "): " << std::hex << seen;
      }
    }
  }
}

void expectOutline(const QImage& img, const QRect& device, int width, QRgb colour) {
  const Side sides[4] = {
      {"left", {colour}}, {"right", {colour}}, {"top", {colour}}, {"bottom", {colour}}};
  expectRings(img, device, width, sides);
}

// The device pixels a logical rectangle covers, each edge to the nearest
// pixel edge.
QRect onDevice(const QRect& logical, qreal ratio) {
  return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
               QPoint(qRound((logical.right() + 1) * ratio) - 1,
                      qRound((logical.bottom() + 1) * ratio) - 1));
}

QRect inWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The device pixels along the inside of each side of `device`.
std::vector<QPoint> edgePixels(const QRect& device) {
  std::vector<QPoint> at;
  for (int x = device.left() + 4; x <= device.right() - 4; x += 7)
    at.insert(at.end(), {{x, device.top()}, {x, device.bottom()}});
  for (int y = device.top() + 4; y <= device.bottom() - 4; y += 7)
    at.insert(at.end(), {{device.left(), y}, {device.right(), y}});
  return at;
}

TEST(DevicePixels, WindowBordersAreWholeAndEvenOnEverySide) {
  MainWindow main;
  AboutWindow about, expanded;
  expanded.findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
  ASSERT_TRUE(expanded.expanded());
  GraphWindow graph(main.cellReader());
  NoticeWindow notice;
  const std::pair<const char*, QWidget*> windows[] = {{"main", &main},
                                                      {"about", &about},
                                                      {"about, expanded", &expanded},
                                                      {"graph", &graph},
                                                      {"notice", &notice}};
  for (const auto& [name, window] : windows) {
    for (const qreal ratio : test::kRatios) {
      SCOPED_TRACE(testing::Message() << name << " at " << ratio);
      const QImage img = test::renderAt(window, ratio);
      expectOutline(img, img.rect(), lineWidth(ratio), FramedWindow::kBorderColour);
    }
  }
}

// The avatar and the emblem stand at a fractional device position at
// 1,25 and 1,75: their single-line borders still come whole.
TEST(DevicePixels, AboutPictureBordersAreWholeOnEverySide) {
  AboutWindow about;
  for (const qreal ratio : test::kRatios) {
    const QImage img = test::renderAt(&about, ratio);
    for (const char* name : {"Image1", "Image2"}) {
      SCOPED_TRACE(testing::Message() << name << " at " << ratio);
      QWidget* picture = about.findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_TRUE(picture);
      expectOutline(img, onDevice(inWindow(picture), ratio), lineWidth(ratio), qRgb(120, 128, 142));
    }
  }
}

// The white line of Shape1 lies on the device pixels around the chart
// panel's: as wide as any line, touching the panel on every side.
TEST(DevicePixels, TheChartFrameSurroundsThePanelWithoutSeam) {
  MainWindow main;
  GraphWindow graph(main.cellReader());
  QWidget* panel = graph.findChild<QWidget*>(QStringLiteral("Picture0"));
  ASSERT_TRUE(panel);
  const QRgb white = qRgb(255, 255, 255);
  for (const qreal ratio : test::kRatios) {
    SCOPED_TRACE(testing::Message() << "at " << ratio);
    const int width = lineWidth(ratio);
    const QImage img = test::renderAt(&graph, ratio);
    const QRect onPanel = onDevice(inWindow(panel), ratio);
    const QRect line = onPanel.adjusted(-width, -width, width, width);
    expectOutline(img, line, width, white);
    // Inside the line, the panel's own pixels: without the panel they
    // differ. Outside it, no more white.
    panel->hide();
    const QImage bare = test::renderAt(&graph, ratio);
    panel->show();
    int seams = 0, wider = 0;
    for (const QPoint at : edgePixels(onPanel))
      if (img.pixel(at) == bare.pixel(at) && ++seams <= 3)
        ADD_FAILURE() << "not the panel's at " << at.x() << "," << at.y();
    for (const QPoint at : edgePixels(line.adjusted(-1, -1, 1, 1)))
      if (rgb(img, at.x(), at.y()) == white && ++wider <= 3)
        ADD_FAILURE() << "white outside the line at " << at.x() << "," << at.y();
  }
}

// Ticked and unticked, the about window has the same device size and
// pixels as before, at every ratio; the window manager is told its whole
// size as the base of any increment, so that it keeps to that size.
TEST(DevicePixels, AboutWindowSizesComeBackExactly) {
  AboutWindow about;
  auto* box = about.findChild<QCheckBox*>(QStringLiteral("Check1"));
  ASSERT_TRUE(box);
  for (const qreal ratio : test::kRatios) {
    SCOPED_TRACE(testing::Message() << "at " << ratio);
    const QImage collapsed = test::renderAt(&about, ratio);
    EXPECT_EQ(about.baseSize(), about.size());
    box->click();
    ASSERT_TRUE(about.expanded());
    EXPECT_EQ(about.baseSize(), about.size());
    const QImage expanded = test::renderAt(&about, ratio);
    box->click();
    ASSERT_FALSE(about.expanded());
    EXPECT_EQ(about.baseSize(), about.size());
    const QImage again = test::renderAt(&about, ratio);
    // Whole device pixels at each of these ratios.
    EXPECT_EQ(collapsed.height(), qRound(px(AboutWindow::kCollapsedOuterTw) * ratio));
    EXPECT_EQ(expanded.height(), qRound(px(AboutWindow::kExpandedOuterTw) * ratio));
    EXPECT_EQ(expanded.width(), collapsed.width());
    expectOutline(expanded, expanded.rect(), lineWidth(ratio), FramedWindow::kBorderColour);
    EXPECT_TRUE(again == collapsed);
  }
}

struct ComputedMain : ::testing::Test {
  MainWindow w;
  void SetUp() override {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }
  void compute(const char* load, int reps) {
    w.findChild<QLineEdit*>(QStringLiteral("T1"))->setText(QString::fromLatin1(load));
    auto* list = w.findChild<QComboBox*>(QStringLiteral("C1"));
    list->setCurrentIndex(reps - 1);
    emit list->activated(reps - 1);
  }
  QRect inWindow(const QWidget* widget) const {
    return QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size());
  }
};

TEST_F(ComputedMain, TheOverlayOutlineIsWholeOnEverySide) {
  compute("80", 12);
  QWidget* shape = w.findChild<QWidget*>(QStringLiteral("Shape1"));
  ASSERT_TRUE(shape && shape->isVisible());
  for (const qreal ratio : test::kRatios) {
    SCOPED_TRACE(testing::Message() << "at " << ratio);
    const QImage img = test::renderAt(&w, ratio);
    expectOutline(img, onDevice(inWindow(shape), ratio), lineWidth(ratio), qRgb(255, 255, 255));
  }
}

// Sunken: shadow then dark on the top and left, white then light on the
// bottom and right; flat: one black line. The cells are away from the
// keyboard's cell, in the first and last columns and rows, one of them 270
// twips high.
TEST_F(ComputedMain, CellFramesAreEvenOnEverySide) {
  const QRgb shadow = qRgb(128, 128, 128), dark = qRgb(64, 64, 64), white = qRgb(255, 255, 255),
             light = qRgb(212, 208, 200), black = qRgb(0, 0, 0);
  const Side sunken[4] = {{"left", {shadow, dark}},
                          {"top", {shadow, dark}},
                          {"right", {white, light}},
                          {"bottom", {white, light}}};
  const Side flat[4] = {
      {"left", {black}}, {"top", {black}}, {"right", {black}}, {"bottom", {black}}};
  const QPoint cells[] = {{11, 1}, {11, 19}, {13, 15}, {12, 10}, {3, 6}};
  QWidget* client = w.client();
  for (const bool isSunken : {true, false}) {
    w.grid().setSunken(isSunken);
    for (const qreal ratio : test::kRatios) {
      const QImage img = test::renderAt(&w, ratio);
      for (const QPoint fk : cells) {
        SCOPED_TRACE(testing::Message() << (isSunken ? "sunken" : "flat") << " cell " << fk.x()
                                        << "/" << fk.y() << " at " << ratio);
        const QRect cell = w.grid().cell(fk.x(), fk.y())->geometry();
        const QRect logical(client->mapTo(&w, cell.topLeft()), cell.size());
        expectRings(img, onDevice(logical, ratio), lineWidth(ratio), isSunken ? sunken : flat);
      }
    }
  }
}

}  // namespace
