// The load field's filter on composed input, and which clicks end its blink.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "ui/main/main_window.h"

using namespace trix;

namespace {

struct LoadFieldFixture : ::testing::Test {
  MainWindow w;
  QLineEdit* load = nullptr;
  QTimer* blink = nullptr;

  void SetUp() override {
    w.setMessagePresenter([](QWidget*, const Message&) {});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    load = w.findChild<QLineEdit*>(QStringLiteral("T1"));
    blink = w.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(load && blink);
  }
  void compose(const QString& preedit, const QString& commit, int replaceFrom = 0,
               int replaceLength = 0) {
    QInputMethodEvent e(preedit, {});
    e.setCommitString(commit, replaceFrom, replaceLength);
    QApplication::sendEvent(load, &e);
  }
};

TEST_F(LoadFieldFixture, ComposedTextBringsOnlyDigitsCommaAndPoint) {
  struct Case {
    const char* what;
    const char* start;
    const char* commit;
    int replaceFrom, replaceLength;
    const char* expected;
  };
  const Case cases[] = {
      {"a composed digit", "12", "5", 0, 0, "125"},
      {"a composed comma", "12", ",", 0, 0, "12,"},
      {"a composed point", "12", ".", 0, 0, "12."},
      {"dead key acute + e", "12", "é", 0, 0, "12"},
      {"dead key circumflex + space", "12", "^", 0, 0, "12"},
      {"digits with a letter", "12", "3a", 0, 0, "12"},
      {"a digit of another script", "12", "\xd9\xa3", 0, 0, "12"},  // U+0663
      {"a full-width digit", "12", "\xef\xbc\x93", 0, 0, "12"},     // U+FF13
      {"a space", "12", " ", 0, 0, "12"},
      {"a commit replacing the last digit", "12", "9", -1, 1, "12"},
      {"a commit removing the last digit", "12", "", -1, 1, "12"},
      {"a seventh character", "123456", "7", 0, 0, "123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load->setText(QString::fromUtf8(c.start));
    load->setFocus();
    load->end(false);
    compose(QString(), QString::fromUtf8(c.commit), c.replaceFrom, c.replaceLength);
    EXPECT_EQ(load->text(), QString::fromUtf8(c.expected));
  }
}

TEST_F(LoadFieldFixture, AComposingDeadKeyThenARefusedCommitLeaveTheText) {
  load->setText(QStringLiteral("8"));
  load->setFocus();
  load->end(false);
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent deadKey(type, Qt::Key_Dead_Acute, Qt::NoModifier);  // brings nothing itself
    QApplication::sendEvent(load, &deadKey);
  }
  compose(QString(QChar(0x00B4)), QString());  // shown while composing
  EXPECT_EQ(load->text(), "8");
  compose(QString(), QString::fromUtf8("é"));
  EXPECT_EQ(load->text(), "8");
  QTest::keyClicks(load, QStringLiteral("5"));  // typing goes on where it was
  EXPECT_EQ(load->text(), "85");
}

TEST_F(LoadFieldFixture, OnlyAPrimaryClickEndsTheBlink) {
  const QRgb attention = qRgb(177, 186, 209);
  QMetaObject::invokeMethod(blink, "timeout");
  ASSERT_EQ(load->palette().color(QPalette::Base).rgb(), attention);
  for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(load, other);
    EXPECT_TRUE(blink->isActive()) << other;
    EXPECT_EQ(load->palette().color(QPalette::Base).rgb(), attention) << other;
  }
  QTest::mouseClick(load, Qt::LeftButton);
  EXPECT_FALSE(blink->isActive());
  EXPECT_EQ(load->palette().color(QPalette::Base).rgb(), qRgb(255, 255, 255));
}

}  // namespace
