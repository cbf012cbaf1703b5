#pragma once
// The screen-reader tests' common ground: the program's windows with the
// main one open and active, and every accessibility event that leaves the
// program recorded as it goes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QString>
#include <QTest>
#include <ostream>
#include <vector>

#include "app/app_windows.h"
#include "ui/main/main_window.h"
#include "ui/shell/speech.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace trix::test {

struct Heard {
  QAccessible::Event type;
  QObject* object;
  int child;
  QString name;  // of the object (or its child), when the event left the program
};

class HeardWindows : public ::testing::Test {
 protected:
  static constexpr int kLimit = 10000;  // ms: generous, for a loaded machine

  AppWindows app;
  MainWindow* main = nullptr;
  std::vector<Heard> heard;

  // The wait before the results are told runs out only when a test ticks it,
  // however slowly the test runs.
  const int inputInterval = QApplication::keyboardInputInterval();

  void SetUp() override {
    QApplication::setKeyboardInputInterval(600000);
    speech::setSink([this](QAccessibleEvent* e) {
      QAccessibleInterface* i = e->accessibleInterface();
      heard.push_back(
          {e->type(), e->object(), e->child(), i ? i->text(QAccessible::Name) : QString()});
    });
    app.openMain();
    main = app.mainWindow();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, kLimit));
  }
  void TearDown() override {
    speech::setSink({});
    QApplication::setKeyboardInputInterval(inputInterval);
  }
};

}  // namespace trix::test
