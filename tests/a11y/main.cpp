// Screen-reader tests: the program's windows on a real display with the
// toolkit's accessibility bridge switched on, as under a screen reader.
// run.sh provides the display, the session bus and the accessibility bus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "tests/a11y/earlier_handler.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/french.h"

namespace trix::test {

int earlierHandlerEvents = 0;

namespace {

// Counts what reaches it, then lets the platform have it.
void earlierHandler(QAccessibleEvent* e) {
  ++earlierHandlerEvents;
  const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(e);
  QAccessible::installUpdateHandler(installed);
}

}  // namespace

}  // namespace trix::test

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  trix::useFrench(app);
  if (qEnvironmentVariableIsSet(trix::test::kEarlierHandlerVariable))
    QAccessible::installUpdateHandler(trix::test::earlierHandler);
  trix::speech::nameApplication(QStringLiteral("T.R.I.X."));
  // The bridge connects to the accessibility bus after the start.
  QElapsedTimer waited;
  waited.start();
  while (!QAccessible::isActive() && waited.elapsed() < 15000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!QAccessible::isActive()) {
    std::fputs("The accessibility bridge did not start: no accessibility bus?\n", stderr);
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
