// Printing and saving as jobs of the coordinator: the windows answer while a
// job runs, a second request is ignored, and quitting never drops a job
// silently. The printing system and the disk are the test's, slow until it
// lets them go; every time limit is ticked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <csignal>
#include <future>

#include "app/app_windows.h"
#include "app/quit_signals.h"
#include "tests/gui/fake_print_system.h"
#include "tests/gui/test_access.h"
#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/print/pdf_file.h"
#include "ui/print/sheet_printer.h"
#include "ui/shell/image_button.h"

using namespace trix;

namespace {

// A disk that writes only once the test lets it.
struct SlowDisk {
  std::promise<void> go;
  std::shared_future<void> let = go.get_future().share();
  PdfSaveFailure failure = PdfSaveFailure::None;
  std::atomic<bool> started{false};
  void release() { go.set_value(); }
};

struct PrintJobs : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath("page.pdf");
  std::shared_ptr<FakePrintSystem> system = std::make_shared<FakePrintSystem>();
  std::shared_ptr<SlowDisk> disk = std::make_shared<SlowDisk>();
  QStringList offers, told;
  AppWindows app;
  QPointer<GraphWindow> graph;
  QSignalSpy quitRequested{&app, &AppWindows::quitRequested};
  QSignalSpy readyToEnd{&app, &AppWindows::readyToEnd};
  QSignalSpy pageNotSaved{&app, &AppWindows::pageNotSaved};

  void SetUp() override {
    PrintServices services;
    services.now = [] { return QDateTime(QDate(2006, 12, 5), QTime(9, 5, 3)); };
    services.printing = system;
    services.offerPdf = [this](QWidget*, const QString& m) {
      offers << m;
      return false;
    };
    services.choosePdfFile = [this](QWidget*, const QString&) { return path; };
    services.tell = [this](QWidget*, const QString& m) { told << m; };
    services.inform = [](QWidget*, const QString&) {};
    services.writePdf = [d = disk](const QString& p, const QByteArray& pdf, PdfWrite& w) {
      d->started = true;
      d->let.wait();
      return d->failure == PdfSaveFailure::None ? savePdfFile(p, pdf, files::systemProbe(), &w)
                                                : d->failure;
    };
    app.setPrintServices(services);
    app.openMain();
    MainWindow* main = app.mainWindow();
    main->findChild<QLineEdit*>(QStringLiteral("T1"))->setText(QStringLiteral("100"));
    auto* list = main->findChild<QComboBox*>(QStringLiteral("C1"));
    list->setCurrentIndex(4);
    emit list->activated(4);
    app.openGraph();
    graph = app.graphWindow();
    ASSERT_TRUE(graph);
    graph->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
    QTest::mouseClick(graph->findChild<QWidget*>(QStringLiteral("Command2")), Qt::LeftButton);
  }
  void TearDown() override {
    // Whatever a test left waiting ends, so that no worker outlives it.
    if (disk->let.wait_for(std::chrono::seconds(0)) != std::future_status::ready) disk->release();
    {
      std::lock_guard<std::mutex> l(system->lock);
      system->released = true;
      system->changed.notify_all();
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !app.printing(); }, 60000));
  }

  ImageButton* button(const char* name) {
    return graph->findChild<ImageButton*>(QString::fromLatin1(name));
  }
  bool printFaceUp() { return TestAccess::releasedFace(*button("Imprimer"))->isVisible(); }
  void clickPrint() { QTest::mouseClick(button("Imprimer"), Qt::LeftButton); }
  void save() { QTest::keyClick(graph, Qt::Key_S, Qt::ControlModifier); }
  void waitForTheEnd() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !app.printing(); }, 60000));
  }
  void tickLimit() { QMetaObject::invokeMethod(app.sheetPrinter()->limitTimer(), "timeout"); }
  bool anyWindowVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) return true;
    return false;
  }
};

// Each way of asking again, while a print is sent and while a page is saved:
// nothing more starts, and "Imprimer" stays pressed only while it prints.
TEST_F(PrintJobs, ASecondRequestDuringAJobIsIgnored) {
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"Imprimer", [this] { clickPrint(); }},
      {"Ctrl+P", [this] { QTest::keyClick(graph, Qt::Key_P, Qt::ControlModifier); }},
      {"Ctrl+S", [this] { save(); }},
  };
  system->hangLookup = true;
  clickPrint();
  ASSERT_TRUE(app.printing());
  EXPECT_FALSE(printFaceUp());
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    request();
    EXPECT_FALSE(printFaceUp());
  }
  system->release();
  waitForTheEnd();
  EXPECT_TRUE(printFaceUp());
  EXPECT_EQ(system->lookups, 1);
  EXPECT_EQ(system->jobs.size(), 1u);
  EXPECT_FALSE(disk->started);

  save();
  ASSERT_TRUE(QTest::qWaitFor([this] { return disk->started.load(); }, 60000));
  EXPECT_TRUE(printFaceUp());  // a save does not press it
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    request();
    EXPECT_TRUE(printFaceUp());
  }
  disk->release();
  waitForTheEnd();
  EXPECT_EQ(system->lookups, 1);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(quitRequested.count(), 0);
}

// Ctrl+Q during a save, the graph window's close asked first: the windows
// go, the write goes on and the program may end once it is on the disk.
TEST_F(PrintJobs, QuittingDuringASaveClosesTheWindowsAndLetsTheWriteEnd) {
  save();
  ASSERT_TRUE(QTest::qWaitFor([this] { return disk->started.load(); }, 60000));
  graph->close();  // held: the job's dialogs belong to it
  EXPECT_TRUE(graph && graph->isVisible());
  QTest::keyClick(graph, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(quitRequested.count(), 1);
  EXPECT_FALSE(anyWindowVisible());
  EXPECT_EQ(readyToEnd.count(), 0);
  disk->release();
  waitForTheEnd();
  EXPECT_EQ(readyToEnd.count(), 1);
  EXPECT_EQ(pageNotSaved.count(), 0);
  EXPECT_TRUE(told.isEmpty());
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("%PDF-"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return graph.isNull(); }, 60000));
}

// The window manager's close of the main window, the same way.
TEST_F(PrintJobs, ClosingTheMainWindowDuringASaveWaitsForTheWrite) {
  save();
  ASSERT_TRUE(QTest::qWaitFor([this] { return disk->started.load(); }, 60000));
  app.mainWindow()->close();
  EXPECT_EQ(quitRequested.count(), 1);
  EXPECT_FALSE(anyWindowVisible());
  EXPECT_EQ(readyToEnd.count(), 0);
  disk->release();
  waitForTheEnd();
  EXPECT_EQ(readyToEnd.count(), 1);
  EXPECT_TRUE(QFile::exists(path));
}

// A save still writing when the time left passes, and one that fails while
// the program ends: each is said, never dropped silently.
TEST_F(PrintJobs, ASaveLostAsTheProgramEndsIsSaid) {
  save();
  ASSERT_TRUE(QTest::qWaitFor([this] { return disk->started.load(); }, 60000));
  QTest::keyClick(graph, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(pageNotSaved.count(), 0);
  tickLimit();  // the disk is not done in time
  ASSERT_EQ(pageNotSaved.count(), 1);
  EXPECT_EQ(pageNotSaved[0][0].toString(), path);
  EXPECT_FALSE(app.printing());
  disk->release();  // the write, given up, never takes the name
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 60000));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
  EXPECT_EQ(pageNotSaved.count(), 1);
  EXPECT_TRUE(told.isEmpty());  // no box: the windows are gone
}

TEST_F(PrintJobs, ASaveThatFailsAsTheProgramEndsIsSaid) {
  disk->failure = PdfSaveFailure::DiskFull;
  save();
  ASSERT_TRUE(QTest::qWaitFor([this] { return disk->started.load(); }, 60000));
  QTest::keyClick(graph, Qt::Key_Q, Qt::ControlModifier);
  disk->release();
  waitForTheEnd();
  ASSERT_EQ(pageNotSaved.count(), 1);
  EXPECT_EQ(pageNotSaved[0][0].toString(), path);
  EXPECT_TRUE(told.isEmpty());
  EXPECT_EQ(readyToEnd.count(), 1);
}

// Quitting while the page is sent gives the print up as its time limit
// would: the job made is cancelled, no box is shown, and the program may
// end once the printing system has answered.
TEST_F(PrintJobs, QuittingDuringAPrintCancelsItsJobWithoutABox) {
  system->late = FakePrintSystem::Late::Document;  // answers once given up
  clickPrint();
  ASSERT_TRUE(QTest::qWaitFor([this] { return system->jobsLeft() == 1; }, 60000));
  QTest::keyClick(graph, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(quitRequested.count(), 1);
  EXPECT_FALSE(anyWindowVisible());
  waitForTheEnd();
  EXPECT_EQ(readyToEnd.count(), 1);
  EXPECT_EQ(system->jobsLeft(), 0u);
  EXPECT_EQ(system->cancelRequests, 1);
  EXPECT_TRUE(offers.isEmpty());
  EXPECT_EQ(pageNotSaved.count(), 0);
}

// A print server that never answers the lookup: the quit does not wait for it.
TEST_F(PrintJobs, QuittingWhileThePrinterIsLookedUpEndsAtOnce) {
  system->hangLookup = true;
  clickPrint();
  ASSERT_TRUE(app.printing());
  QTest::keyClick(graph, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(readyToEnd.count(), 1);
  EXPECT_TRUE(offers.isEmpty());
  system->release();  // its late answer is told to no one
  EXPECT_TRUE(system->jobs.empty());
}

TEST(PdfWrite, GivenUpItLeavesNothingAndOnceSavedItCannotBe) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.pdf");
  PdfWrite before;
  EXPECT_TRUE(before.giveUp());
  EXPECT_NE(savePdfFile(path, "%PDF-1.4", files::systemProbe(), &before), PdfSaveFailure::None);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});

  PdfWrite after;
  EXPECT_EQ(savePdfFile(path, "%PDF-1.4", files::systemProbe(), &after), PdfSaveFailure::None);
  EXPECT_FALSE(after.giveUp());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.pdf"});
}

// Each signal that ends a program from outside asks the same quit as Ctrl+Q;
// once the listener is gone, the signals have their earlier handlers back.
TEST(QuitSignals, TermIntAndHupAskToQuit) {
  struct sigaction before {};
  sigaction(SIGHUP, nullptr, &before);
  {
    QuitSignals listener;
    ASSERT_TRUE(listener.listening());
    AppWindows app;
    QObject::connect(&listener, &QuitSignals::caught, &app, &AppWindows::quit);
    QSignalSpy caught(&listener, &QuitSignals::caught);
    QSignalSpy quit(&app, &AppWindows::quitRequested);
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
      SCOPED_TRACE(s);
      ASSERT_EQ(raise(s), 0);
      ASSERT_TRUE(caught.wait(60000));
      EXPECT_EQ(caught.last()[0].toInt(), s);
    }
    EXPECT_EQ(quit.count(), 1);
  }
  struct sigaction after {};
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
