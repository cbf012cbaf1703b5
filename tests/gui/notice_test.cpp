/*
 * Tests a notice window that counts down from 8 in one-second ticks, emits handOver at zero or
 * when OK is pressed, then hides and deletes itself. The fixture finds the timer, count label and
 * OK button by object name. It fires ticks by invoking the timer's timeout signal directly, so no
 * test waits a real second. Deletion is deferred, so settle() must run before the QPointer reads
 * null. The remaining tests check the accessible text, where the count sits in its sentence, and
 * the OK button's border pixels at each device pixel ratio.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/gui/render.h"
#include "ui/shell/notice_window.h"

using namespace trix;

namespace {

struct NoticeFixture : ::testing::Test {
  // QPointer turns null once the window deletes itself, which lets tests detect the deletion and
  // makes TearDown's delete a no-op.
  QPointer<NoticeWindow> notice = new NoticeWindow;
  // Made right after construction, so it records every handOver of the first window only, not of
  // windows built later in a test.
  QSignalSpy handOvers{notice.data(), &NoticeWindow::handOver};
  // Each lookup gives null if the child's object name differs, which SetUp rejects before any test
  // runs.
  QTimer* timer = notice->findChild<QTimer*>(QStringLiteral("Timer1"));
  QLabel* count = notice->findChild<QLabel*>(QStringLiteral("Label1"));
  QPushButton* ok = notice->findChild<QPushButton*>(QStringLiteral("Command1"));

  void SetUp() override {
    ASSERT_TRUE(timer && count && ok);
    notice->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
  }
  // Deleting a null pointer does nothing, so tests that already let the window delete itself end
  // cleanly.
  void TearDown() override { delete notice.data(); }

  // Emits the timeout signal at once, giving one countdown step with no real delay.
  void tick() { QMetaObject::invokeMethod(timer, "timeout"); }
  // Runs the deletions the close asked for.
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(NoticeFixture, ScreenReadersHearTheNoticeOnceNotEverySecond) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(notice);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->text(QAccessible::Name).isEmpty());
  EXPECT_TRUE(window->text(QAccessible::Description).contains("Lancement automatique"));
  // A label announces each new text unless its accessible name is its own:
  // the count's name must not follow the seconds.
  QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(count);
  ASSERT_NE(counter, nullptr);
  const QString name = counter->text(QAccessible::Name);
  // Three ticks take the count from 8 to 5, changing the label's text three times.
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_EQ(count->text(), "5");
  EXPECT_EQ(counter->text(QAccessible::Name), name);
  EXPECT_FALSE(count->accessibleName().isEmpty());
}

TEST_F(NoticeFixture, CountsDownTickByTickAndHandsOverAtZero) {
  EXPECT_EQ(count->text(), "8");
  // The timer's "tag" property holds the same remaining count as the label, and is checked at
  // every step.
  EXPECT_EQ(timer->property("tag").toString(), "8");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  // Seven ticks take the count from 7 down to 1, with no hand-over and the window still shown.
  for (int left = 7; left >= 1; --left) {
    tick();
    EXPECT_EQ(count->text(), QString::number(left));
    EXPECT_EQ(timer->property("tag").toString(), QString::number(left));
    EXPECT_EQ(handOvers.count(), 0);
    EXPECT_TRUE(notice->isVisible());
  }
  // The eighth tick reaches 0: exactly one hand-over, the timer stopped, the window hidden.
  tick();
  EXPECT_EQ(count->text(), "0");
  EXPECT_EQ(handOvers.count(), 1);
  EXPECT_FALSE(timer->isActive());
  EXPECT_FALSE(notice->isVisible());
  tick();  // a tick already queued when the notice closed
  // The late tick must not hand over a second time.
  EXPECT_EQ(handOvers.count(), 1);
  // Until deferred deletions run, the hidden window still exists.
  settle();
  EXPECT_TRUE(notice.isNull());
}

// "OK" by mouse, by Return and by the keypad's Enter, before or during the
// countdown: one hand-over at once, the countdown stopped, the notice gone.
TEST_F(NoticeFixture, OkHandsOverOnceAndStopsTheCountdown) {
  // Each way of pressing OK runs twice, once before any tick and once after five ticks.
  const std::vector<std::pair<const char*, std::function<void(NoticeFixture&)>>> ways{
      {"click", [](NoticeFixture& f) { QTest::mouseClick(f.ok, Qt::LeftButton); }},
      {"Return on the button", [](NoticeFixture& f) { QTest::keyClick(f.ok, Qt::Key_Return); }},
      {"Return", [](NoticeFixture& f) { QTest::keyClick(f.notice.data(), Qt::Key_Return); }},
      {"Enter", [](NoticeFixture& f) { QTest::keyClick(f.notice.data(), Qt::Key_Enter); }},
  };
  for (const auto& [name, press] : ways) {
    for (int ticksBefore : {0, 5}) {
      SCOPED_TRACE(testing::Message() << name << " after " << ticksBefore << " ticks");
      // Each round ends with the window deleted, so the next round builds a new one, with its own
      // spy.
      if (!notice) notice = new NoticeWindow;
      QSignalSpy spy(notice.data(), &NoticeWindow::handOver);
      notice->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
      // The fixture's pointers belonged to the deleted window, so they are looked up again.
      timer = notice->findChild<QTimer*>(QStringLiteral("Timer1"));
      ok = notice->findChild<QPushButton*>(QStringLiteral("Command1"));
      count = notice->findChild<QLabel*>(QStringLiteral("Label1"));
      for (int i = 0; i < ticksBefore; ++i) tick();
      EXPECT_EQ(count->text(), QString::number(8 - ticksBefore));
      press(*this);
      EXPECT_EQ(spy.count(), 1);
      EXPECT_FALSE(timer->isActive());
      EXPECT_FALSE(notice->isVisible());
      // Pressing OK freezes the count at its value, for example 3 after five ticks.
      EXPECT_EQ(count->text(), QString::number(8 - ticksBefore));
      // A late tick and a second press after closing must add no hand-over.
      tick();
      press(*this);
      EXPECT_EQ(spy.count(), 1);
      settle();
      EXPECT_TRUE(notice.isNull());
    }
  }
}

TEST_F(NoticeFixture, CountStandsInTheGapOfTheSentence) {
  auto* sentence = notice->findChild<QLabel*>(QStringLiteral("Label2"));
  ASSERT_TRUE(sentence);
  EXPECT_EQ(sentence->text(), "Lancement automatique de l'application dans    secondes");
  const QFontMetrics fm(sentence->font());
  // The gap starts where the words before the four spaces end, and gapRight adds the width of
  // those spaces.
  const int gapLeft =
      sentence->x() +
      fm.horizontalAdvance(QStringLiteral("Lancement automatique de l'application dans"));
  const int gapRight = gapLeft + fm.horizontalAdvance(QStringLiteral("    "));
  const QFontMetrics digits(count->font());
  // The digit is centred in the count label: with width 30 and a digit advance of 10, it starts at
  // x + 10.
  const int digitLeft = count->x() + (count->width() - digits.horizontalAdvance('8')) / 2;
  EXPECT_GE(digitLeft, gapLeft);
  EXPECT_LE(digitLeft + digits.horizontalAdvance('8'), gapRight);
  // The sentence and the button fit the window side by side.
  EXPECT_LE(sentence->geometry().right(), ok->x());
  EXPECT_LE(ok->geometry().right(), notice->client()->width());
}

// "OK": a flat face of the notice's colour in a plain raised border of
// two rings, sunken while pressed; a dotted frame marks the focus.
TEST_F(NoticeFixture, OkHasAFlatFaceInARaisedBorder) {
  const QRgb face = qRgb(0xB1, 0xBA, 0xD1);  // &H00D1BAB1
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), shadow = qRgb(128, 128, 128);
  // QColor::lighter(112) gives a colour 12% brighter than the face, used for the inner top-left
  // ring when released.
  const QRgb lit = QColor(face).lighter(112).rgb();
  notice->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(notice));
  ASSERT_TRUE(ok->hasFocus());
  struct State {
    const char* what;
    bool down, focus;
  } states[] = {{"released", false, false}, {"focused", false, true}, {"pressed", true, true}};
  for (const qreal ratio : test::kRatios) {
    for (const State& s : states) {
      SCOPED_TRACE(testing::Message() << s.what << " at " << ratio);
      if (s.focus)
        ok->setFocus();
      else
        ok->clearFocus();
      ok->setDown(s.down);
      const QImage img = test::renderAt(ok, ratio);
      // Each ring is b pixels thick, at least 1: ratio 1 gives 1, ratio 1.5 rounds to 2.
      const int b = std::max(1, qRound(ratio));
      const int w = img.width(), h = img.height();
      // Pressing swaps both rings: the outer white/black pair becomes black/white, and the inner
      // lit/shadow pair becomes shadow/lit.
      const QRgb outerTL = s.down ? black : white, outerBR = s.down ? white : black;
      const QRgb innerTL = s.down ? shadow : lit, innerBR = s.down ? lit : shadow;
      // Outer-ring pixels lie at offsets 0 to b-1 from each edge, inner-ring pixels at b to 2b-1;
      // masking with 0xFFFFFF ignores alpha.
      for (int k = 0; k < b; ++k) {
        EXPECT_EQ(img.pixel(k, h / 2) & 0xFFFFFF, outerTL & 0xFFFFFF) << k;
        EXPECT_EQ(img.pixel(w / 3, k) & 0xFFFFFF, outerTL & 0xFFFFFF) << k;
        EXPECT_EQ(img.pixel(w - 1 - k, h / 2) & 0xFFFFFF, outerBR & 0xFFFFFF) << k;
        EXPECT_EQ(img.pixel(w / 3, h - 1 - k) & 0xFFFFFF, outerBR & 0xFFFFFF) << k;
        EXPECT_EQ(img.pixel(b + k, h / 2) & 0xFFFFFF, innerTL & 0xFFFFFF) << k;
        EXPECT_EQ(img.pixel(w - 1 - b - k, h / 2) & 0xFFFFFF, innerBR & 0xFFFFFF) << k;
      }
      // Flat: the face between the border and the focus frame.
      for (const QPoint at :
           {QPoint(2 * b, h / 2), QPoint(w - 1 - 2 * b, h / 3), QPoint(w / 8, 2 * b)})
        EXPECT_EQ(img.pixel(at) & 0xFFFFFF, face & 0xFFFFFF) << at.x() << "," << at.y();
      // The focus frame's dots, on the row 4 px (5 pressed) below the top.
      const int row = qRound((s.down ? 5 : 4) * ratio);
      // Counts fully opaque black pixels along the row, inside both rings.
      int dots = 0;
      for (int x = 2 * b; x < w - 2 * b; ++x)
        dots += img.pixel(x, row) == (0xFF000000 | black) ? 1 : 0;
      if (s.focus)
        EXPECT_GE(dots, 10);
      else
        EXPECT_EQ(dots, 0);
    }
  }
  // Leaves the button released after the last pressed state.
  ok->setDown(false);
}

}  // namespace
