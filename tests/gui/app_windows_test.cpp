/*
 * Tests of the window coordinator: the notice counting down and then handing over to exactly one
 * main window, the about and graph windows that open once and are brought back, their parents and
 * stacking, closing by button or by the system, the shortcuts, the quit request, and printing a
 * curve through a fake print system. The tests find widgets by their object names and drive them
 * with QTest or by invoking timers and signals directly. Windows close through deferred deletes,
 * so the tests call settle before checking a QPointer or counting top-level windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/app_windows.h"
#include "tests/gui/fake_print_system.h"
#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/print/sheet_printer.h"
#include "ui/shell/about_window.h"
#include "ui/shell/image_button.h"
#include "ui/shell/notice_window.h"

using namespace trix;

namespace {

// Closed windows go away only through deferred deletes; flushing them makes QPointers null and
// window counts exact.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Counts top-level widgets by object name. In these tests Form1 is the main window, Form2 the
// about window and Form3 the graph window, and a count of 1 proves that only one exists.
int countWindows(const char* name) {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name)) ++n;
  return n;
}

// The main window, open with the grid of 100 kg at 5 repetitions.
void openComputedMain(AppWindows& app) {
  app.openMain();
  MainWindow* main = app.mainWindow();
  main->findChild<QLineEdit*>(QStringLiteral("T1"))->setText(QStringLiteral("100"));
  auto* list = main->findChild<QComboBox*>(QStringLiteral("C1"));
  // setCurrentIndex does not emit activated, so the signal is emitted by hand to make the main
  // window compute with index 4.
  list->setCurrentIndex(4);
  emit list->activated(4);
}

TEST(AppWindows, NoticeHandsOverToExactlyOneMainWindow) {
  AppWindows app;
  app.start();
  QPointer<NoticeWindow> notice = app.noticeWindow();
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(app.mainWindow(), nullptr);
  auto* timer = notice->findChild<QTimer*>(QStringLiteral("Timer1"));
  // Seven timeouts leave the notice counting down; the eighth hands over to the main window.
  for (int i = 0; i < 7; ++i) QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_EQ(app.mainWindow(), nullptr);
  QMetaObject::invokeMethod(timer, "timeout");
  ASSERT_NE(app.mainWindow(), nullptr);
  EXPECT_TRUE(app.mainWindow()->isVisible());
  settle();
  EXPECT_TRUE(notice.isNull());
  // A second start must neither open another main window nor bring the notice back.
  app.start();  // nothing starts twice
  EXPECT_EQ(countWindows("Form1"), 1);
  EXPECT_EQ(countWindows("Form0"), 0);
}

TEST(AppWindows, MainWindowIsBuiltDuringTheCountdownAndStartsItsTimersWhenShown) {
  AppWindows app;
  app.start();
  NoticeWindow* notice = app.noticeWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
  // The main window is built after the notice first paints, so the count is polled until it
  // appears.
  QTRY_COMPARE(countWindows("Form1"), 1);  // built after the notice's first paint
  QWidget* built = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Form1")) built = w;
  // Built but not handed over: it is hidden, the app does not report it yet, and its timers stay
  // stopped until it is shown.
  EXPECT_FALSE(built->isVisible());
  EXPECT_EQ(app.mainWindow(), nullptr);
  for (const char* timer : {"Timer1", "Timer2"})
    EXPECT_FALSE(built->findChild<QTimer*>(QLatin1String(timer))->isActive()) << timer;

  QTest::keyClick(notice, Qt::Key_Return);
  // Return hands over the window already built, with no second one made.
  ASSERT_EQ(app.mainWindow(), built);
  EXPECT_TRUE(built->isVisible());
  for (const char* timer : {"Timer1", "Timer2"})
    EXPECT_TRUE(built->findChild<QTimer*>(QLatin1String(timer))->isActive()) << timer;
  settle();
  EXPECT_EQ(countWindows("Form1"), 1);
}

TEST(AppWindows, AboutOpensOnceAndAfreshAfterClosing) {
  AppWindows app;
  app.openMain();
  MainWindow* main = app.mainWindow();
  auto* moa = main->findChild<ImageButton*>(QStringLiteral("Moa"));
  QTest::mouseClick(moa, Qt::LeftButton);
  AboutWindow* about = app.aboutWindow();
  ASSERT_NE(about, nullptr);
  auto* box = about->findChild<QCheckBox*>(QStringLiteral("Check1"));
  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_TRUE(box->isChecked());
  // A right click on the button also brings back the open window, with its check box as the user
  // left it.
  QTest::mouseClick(moa, Qt::RightButton);
  EXPECT_EQ(app.aboutWindow(), about);  // the same window, as the user left it
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(countWindows("Form2"), 1);

  QTest::mouseClick(about->findChild<ImageButton*>(QStringLiteral("Quitter")), Qt::LeftButton);
  settle();
  EXPECT_EQ(app.aboutWindow(), nullptr);
  QTest::mouseClick(moa, Qt::LeftButton);
  ASSERT_NE(app.aboutWindow(), nullptr);
  // A window opened after the previous one was destroyed starts collapsed again.
  EXPECT_FALSE(app.aboutWindow()->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
}

TEST(AppWindows, AnOpenWindowIsBroughtToTheFrontAsTheUserLeftIt) {
  AppWindows app;
  openComputedMain(app);
  MainWindow* main = app.mainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));

  struct Case {
    const char* button;
    std::function<QWidget*()> window;
    bool transient;  // kept above the main window by the window manager
  } cases[] = {{"Moa", [&] { return static_cast<QWidget*>(app.aboutWindow()); }, true},
               {"Graphique", [&] { return static_cast<QWidget*>(app.graphWindow()); }, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto* button = main->findChild<ImageButton*>(QString::fromLatin1(c.button));
    QTest::mouseClick(button, Qt::LeftButton);
    QPointer<QWidget> opened = c.window();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isWindow());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
    EXPECT_EQ(opened->parentWidget(), c.transient ? main : nullptr);
    EXPECT_EQ(opened->windowHandle()->transientParent(),
              c.transient ? main->windowHandle() : nullptr);
    EXPECT_EQ(opened->windowType(), c.transient ? Qt::Dialog : Qt::Window);
    if (c.transient) {  // centred over the main window
      const QPoint off = opened->frameGeometry().center() - main->frameGeometry().center();
      // A Manhattan distance of at most 1 pixel allows for rounding when the window is centred.
      EXPECT_LE(off.manhattanLength(), 1);
    }
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // With the main window active, a second click returns the same window and activates it instead
    // of making another.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(c.window(), opened.data());
    EXPECT_TRUE(QTest::qWaitForWindowActive(opened));
    opened->close();
    settle();
    // Once the opened window closes, activation goes back to the main window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));  // the focus goes back to the opener
  }
}

// F1 while the notice counts down opens the about window on its own, below
// the notice, and leaves the notice the keyboard. At the hand-over it
// becomes the main window's where it stands, so that the main window,
// opening on top, cannot hide it; the keyboard goes where the user was.
TEST(AppWindows, AnAboutWindowOpenedDuringTheNoticeLeavesItInSightThenStaysAboveTheMainWindow) {
  for (const bool visited : {false, true}) {
    SCOPED_TRACE(visited ? "the user goes to the about window, the countdown hands over"
                         : "Return in the notice hands over");
    AppWindows app;
    app.start();
    NoticeWindow* notice = app.noticeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(notice));
    QTest::keyClick(notice, Qt::Key_F1);
    QPointer<AboutWindow> about = app.aboutWindow();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->parentWidget(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    const QRect area = notice->screen()->availableGeometry();
    // This is a precondition of the screen: there must be room under the notice for the about
    // window to sit without overlapping it.
    ASSERT_GE(area.bottom() - notice->frameGeometry().bottom(), about->frameGeometry().height());
    EXPECT_FALSE(about->frameGeometry().intersects(notice->frameGeometry()));
    EXPECT_TRUE(QTest::qWaitForWindowActive(notice));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // F1 leaves the keyboard focus inside the notice.
    EXPECT_EQ(focus->window(), notice);

    if (visited) {
      about->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(about));
      auto* box = about->findChild<QCheckBox*>(QStringLiteral("Check1"));
      QTest::keyClick(box, Qt::Key_Space);
      ASSERT_TRUE(about->expanded());
      // Stands in for a drag; this position must survive the hand-over.
      about->move(about->pos() + QPoint(7, 5));  // where the user dragged it
    }
    const QPoint at = about->pos();
    if (visited) {
      auto* timer = notice->findChild<QTimer*>(QStringLiteral("Timer1"));
      // Eight timeouts, as in the first test, hand over by the countdown.
      for (int i = 0; i < 8; ++i) QMetaObject::invokeMethod(timer, "timeout");
    } else {
      QTest::keyClick(focus, Qt::Key_Return);
    }
    MainWindow* main = app.mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    settle();
    ASSERT_EQ(app.aboutWindow(), about.data());  // the same window, as the user left it
    EXPECT_TRUE(about->isVisible());
    // At the hand-over the window, still the same one, becomes the main window's child and
    // transient for it, without moving.
    EXPECT_EQ(about->parentWidget(), main);
    EXPECT_EQ(about->windowHandle()->transientParent(), main->windowHandle());
    EXPECT_EQ(about->pos(), at);
    EXPECT_EQ(about->expanded(), visited);
    // The keyboard goes to the about window if the user was in it, and to the main window
    // otherwise.
    EXPECT_TRUE(QTest::qWaitForWindowActive(visited ? static_cast<QWidget*>(about.data()) : main));

    about->close();
    settle();
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
  }
}

// Where the program can neither place nor stack its windows (Wayland), F1
// during the notice opens the about window only at the hand-over, over the
// main window.
TEST(AppWindows, WhereWindowsCannotBePlacedF1DuringTheNoticeOpensTheAboutWindowAtTheHandOver) {
  AppWindows app;
  // This makes the app behave as where windows cannot be placed or stacked.
  app.setCanPlaceWindows(false);
  app.start();
  NoticeWindow* notice = app.noticeWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(notice));
  QTest::keyClick(notice, Qt::Key_F1);
  // Pressing F1 twice during the notice must still lead to a single about window at the hand-over.
  QTest::keyClick(notice, Qt::Key_F1);
  EXPECT_EQ(app.aboutWindow(), nullptr);
  EXPECT_EQ(countWindows("Form2"), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  MainWindow* main = app.mainWindow();
  ASSERT_NE(main, nullptr);
  AboutWindow* about = app.aboutWindow();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(countWindows("Form2"), 1);  // one, for both presses
  EXPECT_EQ(about->parentWidget(), main);
  EXPECT_TRUE(QTest::qWaitForWindowActive(about));
}

TEST(AppWindows, ClosingTheNoticeThroughTheSystemHandsOverLikeOk) {
  AppWindows app;
  app.start();
  QPointer<NoticeWindow> notice = app.noticeWindow();
  ASSERT_TRUE(notice);
  // close returns true: the notice accepts the close and hands over as OK would.
  EXPECT_TRUE(notice->close());  // what Alt+F4 and the close message do
  ASSERT_NE(app.mainWindow(), nullptr);
  EXPECT_TRUE(app.mainWindow()->isVisible());
  settle();
  EXPECT_TRUE(notice.isNull());
  EXPECT_EQ(countWindows("Form1"), 1);
}

TEST(AppWindows, ClosingTheMainWindowThroughTheSystemEndsTheProgram) {
  AppWindows app;
  openComputedMain(app);
  MainWindow* main = app.mainWindow();
  app.openAbout();
  app.openGraph();
  QPointer<QWidget> about = app.aboutWindow(), graph = app.graphWindow();
  ASSERT_TRUE(about && graph);
  QSignalSpy spy(&app, &AppWindows::quitRequested);
  // Closing the main window asks once to quit, destroys the about and graph windows, and leaves no
  // top-level window visible.
  main->close();
  settle();
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(about.isNull());
  EXPECT_TRUE(graph.isNull());
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// The desktop's shortcuts, typed while the keyboard is in the load field:
// none of them reaches the field as a character.
TEST(AppWindows, ShortcutsActInEveryWindowAndNeverReachTheLoadField) {
  AppWindows app;
  app.openMain();
  MainWindow* main = app.mainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  auto* load = main->findChild<QLineEdit*>(QStringLiteral("T1"));
  QTest::mouseClick(load, Qt::LeftButton);
  QTest::keyClicks(load, QStringLiteral("100"));
  QSignalSpy quit(&app, &AppWindows::quitRequested);

  // Escape in the load field must not close the main window.
  QTest::keyClick(load, Qt::Key_Escape);  // never closes the main window
  EXPECT_TRUE(main->isVisible());
  QTest::keyClick(load, Qt::Key_F1);
  ASSERT_NE(app.aboutWindow(), nullptr);
  EXPECT_TRUE(app.aboutWindow()->isVisible());
  // F1 opened the about window without typing anything into the field.
  EXPECT_EQ(load->text(), "100");

  QPointer<QWidget> about = app.aboutWindow();
  about->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(about));
  // Polls until the application reports the about window as active, so that Escape goes to it.
  QTRY_VERIFY(QApplication::activeWindow() == about.data());
  QTest::keyClick(about, Qt::Key_Escape);
  settle();
  EXPECT_TRUE(about.isNull());

  auto* list = main->findChild<QComboBox*>(QStringLiteral("C1"));
  list->setCurrentIndex(4);
  emit list->activated(4);
  app.openGraph();
  QPointer<GraphWindow> graph = app.graphWindow();
  ASSERT_TRUE(graph);
  graph->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
  QTest::mouseClick(graph->findChild<QWidget*>(QStringLiteral("Graphique")), Qt::LeftButton);
  auto* menu = graph->findChild<QWidget*>(QStringLiteral("Picture2"));
  ASSERT_TRUE(menu->isVisible());
  // With the graph's menu open, the first Escape only hides the menu and keeps the window.
  QTest::keyClick(graph, Qt::Key_Escape);  // the menu first
  EXPECT_FALSE(menu->isVisible());
  EXPECT_FALSE(graph.isNull());
  QTest::keyClick(graph, Qt::Key_F1);  // F1 from the graph window too
  ASSERT_NE(app.aboutWindow(), nullptr);
  graph->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
  QTest::keyClick(graph, Qt::Key_Escape);  // then the window
  settle();
  EXPECT_TRUE(graph.isNull());

  EXPECT_EQ(quit.count(), 0);
  QTRY_VERIFY(QApplication::activeWindow() == main);  // the focus went back to the opener
  // Ctrl+Q from the load field asks to quit once and types nothing into the field.
  QTest::keyClick(load, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(quit.count(), 1);
  EXPECT_EQ(load->text(), "100");
}

TEST(AppWindows, QuitButtonAsksToEndTheProgram) {
  AppWindows app;
  app.openMain();
  QSignalSpy spy(&app, &AppWindows::quitRequested);
  // A right click on the main window's Quitter button also asks to quit.
  QTest::mouseClick(app.mainWindow()->findChild<ImageButton*>(QStringLiteral("Quitter")),
                    Qt::RightButton);
  EXPECT_EQ(spy.count(), 1);
}

}  // namespace

namespace {

// The main window with 100 kg lifted 5 times.
TEST(AppWindows, GraphOpensOnceFromAComputedGridAndPrintsItsCurve) {
  AppWindows app;
  auto system = std::make_shared<FakePrintSystem>();
  PrintServices services;
  services.printing = system;
  // The fake print system is installed before the main window opens, so every print goes to it.
  app.setPrintServices(services);
  openComputedMain(app);
  MainWindow* main = app.mainWindow();

  auto* graphButton = main->findChild<ImageButton*>(QStringLiteral("Graphique"));
  QTest::mouseClick(graphButton, Qt::LeftButton);
  GraphWindow* graph = app.graphWindow();
  ASSERT_NE(graph, nullptr);
  // A second click brings back the same graph window instead of making another.
  QTest::mouseClick(graphButton, Qt::LeftButton);
  EXPECT_EQ(app.graphWindow(), graph);
  EXPECT_EQ(countWindows("Form3"), 1);

  QTest::mouseClick(graph->findChild<QWidget*>(QStringLiteral("Command2")), Qt::LeftButton);
  EXPECT_EQ(graph->curveTitle(), "Courbe de la formule de Epley");
  // The print sheet is made lazily, at the first print.
  EXPECT_EQ(app.printSheet(), nullptr);  // made at the first print
  QTest::mouseClick(graph->findChild<QWidget*>(QStringLiteral("Imprimer")), Qt::LeftButton);
  ASSERT_NE(app.printSheet(), nullptr);
  // Printing runs asynchronously; the test polls for up to 60 s until it ends.
  QTRY_VERIFY_WITH_TIMEOUT(!app.printing(), 60000);
  ASSERT_EQ(system->jobs.size(), 1u);
  EXPECT_EQ(system->jobs[0], "T.R.I.X. – Courbe de la formule de Epley");
  EXPECT_TRUE(system->documents[0].startsWith("%PDF-"));
  const QRgb red = qRgb(255, 0, 0);
  // The sheet copies the grid at 100 kg and 5 repetitions: (2,1) and (7,5) are red but (7,4) is
  // not, and (13,1) shows 114,8 with a decimal comma.
  EXPECT_EQ(app.printSheet()->cell(2, 1)->colour().rgb(), red);
  EXPECT_EQ(app.printSheet()->cell(7, 5)->colour().rgb(), red);
  EXPECT_NE(app.printSheet()->cell(7, 4)->colour().rgb(), red);
  EXPECT_EQ(app.printSheet()->cell(13, 1)->text(), "114,8");

  QTest::mouseClick(graph->findChild<QWidget*>(QStringLiteral("Tchao")), Qt::LeftButton);
  settle();
  EXPECT_EQ(app.graphWindow(), nullptr);
  QTest::mouseClick(graphButton, Qt::LeftButton);
  ASSERT_NE(app.graphWindow(), nullptr);
  // A graph window opened after the previous one closed starts with no formula chosen.
  EXPECT_EQ(app.graphWindow()->curveTitle(), "Pas de formule choisie pour le moment...");
}

TEST(AppWindows, AGraphWindowClosedWhileItsPageIsSentClosesOnceItIsSent) {
  AppWindows app;
  auto system = std::make_shared<FakePrintSystem>();
  // The fake's lookup is held until release, so the print stays in progress for as long as the
  // test needs.
  system->hangLookup = true;
  PrintServices services;
  services.printing = system;
  app.setPrintServices(services);
  openComputedMain(app);
  app.openGraph();
  QPointer<GraphWindow> graph = app.graphWindow();
  ASSERT_TRUE(graph);

  QTest::mouseClick(graph->findChild<QWidget*>(QStringLiteral("Imprimer")), Qt::LeftButton);
  ASSERT_TRUE(app.printing());
  QTest::mouseClick(graph->findChild<QWidget*>(QStringLiteral("Tchao")), Qt::LeftButton);
  graph->close();  // as the window manager asks
  settle();
  // Both Tchao and the window manager's close are put off while the page is still being sent, so
  // the window stays open.
  EXPECT_TRUE(graph && graph->isVisible());
  system->release();
  QTRY_VERIFY_WITH_TIMEOUT(!app.printing(), 60000);
  EXPECT_EQ(system->jobs.size(), 1u);
  settle();
  // Once the print ends, the put-off close happens and the app forgets the window.
  EXPECT_TRUE(graph.isNull());
  EXPECT_EQ(app.graphWindow(), nullptr);
}

}  // namespace
