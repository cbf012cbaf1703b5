// Image buttons take every press on their face, and grey their caption when
// disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "tests/gui/test_access.h"
#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/drag_strip.h"
#include "ui/shell/image_button.h"
#include "ui/toolkit/twips.h"

using namespace trix;

namespace {

struct PressPoint {
  const char* where;
  QPoint (*at)(const QRect& label, const QRect& face);
};

const PressPoint kPressPoints[] = {
    {"middle of the label", [](const QRect& l, const QRect&) { return l.center(); }},
    {"face above the label",
     [](const QRect& l, const QRect& f) { return QPoint(l.center().x(), f.top()); }},
    {"face, top left corner", [](const QRect&, const QRect& f) { return f.topLeft(); }},
    {"face, top right corner", [](const QRect&, const QRect& f) { return f.topRight(); }},
    {"face, bottom left corner", [](const QRect&, const QRect& f) { return f.bottomLeft(); }},
};

// At each press point, presses and releases the left button on the element
// the window finds there: the button acts (on the press or on the release,
// as it is built), its face goes down and up, and the window does not move.
void checkPressPoints(FramedWindow& window, ImageButton* button) {
  const QRect label = button->geometry();
  const QRect face = TestAccess::releasedFace(*button)->geometry();
  auto* strip = window.findChild<DragStrip*>(QStringLiteral("Privee01"));
  const bool onPress = button->trigger() == ImageButton::Trigger::Press;
  for (const PressPoint& p : kPressPoints) {
    SCOPED_TRACE(testing::Message() << button->objectName().toStdString() << ", " << p.where);
    const QPoint at = p.at(label, face);
    QWidget* hit = window.client()->childAt(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit, strip);
    QSignalSpy spy(button, &ImageButton::triggered);
    const QPoint start = window.pos();
    QTest::mousePress(hit, Qt::LeftButton, {}, hit->mapFrom(window.client(), at));
    EXPECT_TRUE(TestAccess::releasedFace(*button)->isHidden());  // the pressed face shows
    EXPECT_EQ(spy.count(), onPress ? 1 : 0);
    if (strip) {
      EXPECT_FALSE(strip->dragActive());
    }
    QTest::mouseRelease(hit, Qt::LeftButton, {}, hit->mapFrom(window.client(), at));
    EXPECT_FALSE(TestAccess::releasedFace(*button)->isHidden());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(window.pos(), start);
  }
}

TEST(ImageButtonFace, APressAnywhereOnTheFaceIsTheButtonsOnTheMainWindow) {
  MainWindow w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const char* name : {"Moa", "Graphique", "BDA", "Quitter"}) {
    auto* button = w.findChild<ImageButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    if (!button->isEnabled()) continue;  // Graphique: checked below, once enabled
    checkPressPoints(w, button);
  }
}

TEST(ImageButtonFace, APressAnywhereOnTheFaceIsTheButtonsOnTheGraphWindow) {
  GraphWindow w([](int, int) { return QStringLiteral("100"); });
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const char* name : {"Graphique", "Logo", "Command1", "Command9", "Command13", "Tchao"})
    checkPressPoints(w, w.findChild<ImageButton*>(QString::fromLatin1(name)));
}

// The darkest pixel of the button's caption as the window shows it (the
// caption box within the face's edges).
int darkestGrey(MainWindow& w, ImageButton* button) {
  const QImage image = w.client()->grab(button->geometry().adjusted(3, 0, -3, -3)).toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

TEST(ImageButtonFace, ADisabledButtonGreysItsCaptionAndKeepsItsFace) {
  MainWindow w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* graph = w.findChild<ImageButton*>(QStringLiteral("Graphique"));
  const QColor systemGrey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
  ASSERT_GT(qGray(systemGrey.rgb()), 64);  // the system's grey is no black
  ASSERT_FALSE(graph->isEnabled());
  EXPECT_EQ(graph->palette().color(QPalette::Disabled, QPalette::WindowText), systemGrey);
  EXPECT_GE(darkestGrey(w, graph), qGray(systemGrey.rgb()) - 8);
  EXPECT_TRUE(TestAccess::releasedFace(*graph)->isVisible());
  // Nothing on the disabled face reaches the drag strip either.
  auto* strip = w.findChild<DragStrip*>(QStringLiteral("Privee01"));
  const QPoint above(graph->geometry().center().x(), TestAccess::releasedFace(*graph)->y());
  QWidget* hit = w.client()->childAt(above);
  ASSERT_NE(hit, strip);
  QTest::mousePress(hit, Qt::LeftButton, {}, hit->mapFrom(w.client(), above));
  EXPECT_FALSE(strip->dragActive());
  QTest::mouseRelease(hit, Qt::LeftButton, {}, hit->mapFrom(w.client(), above));

  graph->setEnabled(true);
  EXPECT_LT(darkestGrey(w, graph), 48);  // black once usable
  checkPressPoints(w, graph);
}

}  // namespace
