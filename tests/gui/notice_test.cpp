#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/shell/notice_window.h"

using namespace trix;

namespace {

struct NoticeFixture : ::testing::Test {
  QPointer<NoticeWindow> notice = new NoticeWindow;
  QSignalSpy handOvers{notice.data(), &NoticeWindow::handOver};
  QTimer* timer = notice->findChild<QTimer*>(QStringLiteral("Timer1"));
  QLabel* count = notice->findChild<QLabel*>(QStringLiteral("Label1"));
  QPushButton* ok = notice->findChild<QPushButton*>(QStringLiteral("Command1"));

  void SetUp() override {
    ASSERT_TRUE(timer && count && ok);
    notice->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
  }
  void TearDown() override { delete notice.data(); }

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
  for (int i = 0; i < 3; ++i) tick();
  EXPECT_EQ(count->text(), "5");
  EXPECT_EQ(counter->text(QAccessible::Name), name);
  EXPECT_FALSE(count->accessibleName().isEmpty());
}

TEST_F(NoticeFixture, CountsDownTickByTickAndHandsOverAtZero) {
  EXPECT_EQ(count->text(), "8");
  EXPECT_EQ(timer->property("tag").toString(), "8");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  for (int left = 7; left >= 1; --left) {
    tick();
    EXPECT_EQ(count->text(), QString::number(left));
    EXPECT_EQ(timer->property("tag").toString(), QString::number(left));
    EXPECT_EQ(handOvers.count(), 0);
    EXPECT_TRUE(notice->isVisible());
  }
  tick();
  EXPECT_EQ(count->text(), "0");
  EXPECT_EQ(handOvers.count(), 1);
  EXPECT_FALSE(timer->isActive());
  EXPECT_FALSE(notice->isVisible());
  tick();  // a tick already queued when the notice closed
  EXPECT_EQ(handOvers.count(), 1);
  settle();
  EXPECT_TRUE(notice.isNull());
}

// "OK" by mouse, by Return and by the keypad's Enter, before or during the
// countdown: one hand-over at once, the countdown stopped, the notice gone.
TEST_F(NoticeFixture, OkHandsOverOnceAndStopsTheCountdown) {
  const std::vector<std::pair<const char*, std::function<void(NoticeFixture&)>>> ways{
      {"click", [](NoticeFixture& f) { QTest::mouseClick(f.ok, Qt::LeftButton); }},
      {"Return on the button", [](NoticeFixture& f) { QTest::keyClick(f.ok, Qt::Key_Return); }},
      {"Return", [](NoticeFixture& f) { QTest::keyClick(f.notice.data(), Qt::Key_Return); }},
      {"Enter", [](NoticeFixture& f) { QTest::keyClick(f.notice.data(), Qt::Key_Enter); }},
  };
  for (const auto& [name, press] : ways) {
    for (int ticksBefore : {0, 5}) {
      SCOPED_TRACE(testing::Message() << name << " after " << ticksBefore << " ticks");
      if (!notice) notice = new NoticeWindow;
      QSignalSpy spy(notice.data(), &NoticeWindow::handOver);
      notice->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
      timer = notice->findChild<QTimer*>(QStringLiteral("Timer1"));
      ok = notice->findChild<QPushButton*>(QStringLiteral("Command1"));
      count = notice->findChild<QLabel*>(QStringLiteral("Label1"));
      for (int i = 0; i < ticksBefore; ++i) tick();
      EXPECT_EQ(count->text(), QString::number(8 - ticksBefore));
      press(*this);
      EXPECT_EQ(spy.count(), 1);
      EXPECT_FALSE(timer->isActive());
      EXPECT_FALSE(notice->isVisible());
      EXPECT_EQ(count->text(), QString::number(8 - ticksBefore));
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
  const int gapLeft =
      sentence->x() + fm.horizontalAdvance(QStringLiteral("Lancement automatique de l'application dans"));
  const int gapRight = gapLeft + fm.horizontalAdvance(QStringLiteral("    "));
  const QFontMetrics digits(count->font());
  const int digitLeft = count->x() + (count->width() - digits.horizontalAdvance('8')) / 2;
  EXPECT_GE(digitLeft, gapLeft);
  EXPECT_LE(digitLeft + digits.horizontalAdvance('8'), gapRight);
  // The sentence and the button fit the window side by side.
  EXPECT_LE(sentence->geometry().right(), ok->x());
  EXPECT_LE(ok->geometry().right(), notice->client()->width());
}

}  // namespace
