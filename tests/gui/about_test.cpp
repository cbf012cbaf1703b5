/*
 * Tests of the about window on its own: opening collapsed, switching its check box by mouse and
 * keyboard, closing through its button, dragging by the title band, and fitting its captions. Each
 * test gets a fresh window from the fixture, which finds the check box, places the window and
 * waits until it is exposed. expectState then checks the box, the window heights in twips, the
 * bottom band and the warning image. The window is held in a QPointer, so a test can see it go
 * once deferred deletes run.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "ui/shell/about_window.h"
#include "ui/toolkit/twips.h"

using namespace trix;

namespace {

struct AboutFixture : ::testing::Test {
  QPointer<AboutWindow> about;
  QCheckBox* box = nullptr;

  void open() {
    about = new AboutWindow;
    box = about->findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_TRUE(box);
    about->move(120, 90);
    about->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  }
  void SetUp() override { open(); }
  // If the window was already destroyed, the QPointer is null and deleting a null pointer does
  // nothing.
  void TearDown() override { delete about.data(); }

  QWidget* child(const char* name) const {
    return about->findChild<QWidget*>(QString::fromLatin1(name));
  }
  // Client height, top of the bottom band, and whether the warning shows whole.
  void expectState(bool expanded) {
    SCOPED_TRACE(expanded ? "expanded" : "collapsed");
    EXPECT_EQ(box->isChecked(), expanded);
    // Expanding adds 1440 twips (3420 to 4860), and the client is 30 twips shorter than the outer
    // height in both states.
    EXPECT_EQ(about->outerHeightTwips(), expanded ? 4860 : 3420);
    EXPECT_EQ(about->client()->height(), px(expanded ? 4830 : 3390));
    QWidget* band = child("Image4");
    QWidget* warning = child("Image3");
    // The band's top plus its 390 twips of height gives 4830 or 3390, the client height, so the
    // band ends exactly on the client's last row.
    EXPECT_EQ(band->geometry(), twRect(0, expanded ? 4440 : 3000, 6825, 390));
    EXPECT_EQ(band->geometry().bottom(), about->client()->height() - 1);
    // The warning shows whole only when it lies entirely between Label6's bottom edge and the
    // band's top edge.
    const bool warningShows = warning->geometry().bottom() < band->y() &&
                              warning->y() >= child("Label6")->geometry().bottom();
    EXPECT_EQ(warningShows, expanded);
  }
};

TEST_F(AboutFixture, OpensCollapsedAndTheBoxSwitchesBothWays) {
  expectState(false);
  EXPECT_TRUE(box->hasFocus());
  const QPoint top = about->pos();
  // By mouse, then by the space bar.
  QTest::mouseClick(box, Qt::LeftButton);
  expectState(true);
  // Expanding grows the window downward; its top-left corner must not move.
  EXPECT_EQ(about->pos(), top);
  QTest::mouseClick(box, Qt::LeftButton);
  expectState(false);
  QTest::keyClick(box, Qt::Key_Space);
  expectState(true);
  QTest::keyClick(box, Qt::Key_Space);
  expectState(false);
  EXPECT_EQ(about->pos(), top);
}

TEST_F(AboutFixture, CloseButtonDestroysItAndTheNextOpeningIsCollapsed) {
  QTest::mouseClick(box, Qt::LeftButton);
  expectState(true);
  QWidget* quit = child("Quitter");
  // The button acts on release: after the press alone, the window is still shown.
  QTest::mousePress(quit, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(about->isVisible());
  QTest::mouseRelease(quit, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(about->isVisible());
  // The close schedules a deferred delete; flushing it here is what turns the QPointer null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(about.isNull());
  // A new window opens collapsed, so the expanded state does not outlive its window.
  open();
  expectState(false);
}

TEST_F(AboutFixture, DragsByItsTitleBandInBothStates) {
  for (bool expanded : {false, true}) {
    SCOPED_TRACE(expanded ? "expanded" : "collapsed");
    if (expanded) QTest::mouseClick(box, Qt::LeftButton);
    QWidget* strip = child("Privee01");
    ASSERT_TRUE(strip);
    // Pressing over the emblem at the far left grabs too.
    for (QPoint grab : {QPoint(10, 20), QPoint(200, 40)}) {
      const QPoint start = about->pos();
      // At the grab point the strip has no child, and the strip is the client's topmost child, so
      // the press lands on the strip itself.
      ASSERT_EQ(strip->childAt(grab), nullptr);
      ASSERT_EQ(about->client()->childAt(grab), strip);
      QTest::mousePress(strip, Qt::LeftButton, {}, grab);
      const QPointF to = grab + QPointF(px(300), px(-150));
      // The move is built by hand so that it carries the left button as held during the drag.
      QMouseEvent move(QEvent::MouseMove, to, strip->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(strip, &move);
      QTest::mouseRelease(strip, Qt::LeftButton, {}, to.toPoint());
      // The expected shift of 20 and -10 pixels holds when px maps 15 twips to one pixel (300 / 15
      // and -150 / 15).
      EXPECT_EQ(about->pos(), start + QPoint(20, -10));
    }
    expectState(expanded);
  }
}

TEST_F(AboutFixture, CaptionsFitTheWindow) {
  for (auto* label : about->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_TRUE(about->client()->rect().contains(label->geometry()));
    if (!label->wordWrap()) {
      // A label without word wrap must be at least as wide as its text, so that none of the text
      // is clipped.
      EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
  }
  EXPECT_EQ(qobject_cast<QLabel*>(child("Label4"))->text(), "auteur@example.org");
}

}  // namespace
