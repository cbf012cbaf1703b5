// The titles the windows and message boxes give the task bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/app_windows.h"
#include "engine/load_entry.h"
#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/print/print_sheet.h"
#include "ui/shell/about_window.h"
#include "ui/shell/notice_window.h"

using namespace trix;

namespace {

TEST(Titles, EveryWindowIsNamedTrix) {
  AppWindows app;
  app.start();
  ASSERT_NE(app.noticeWindow(), nullptr);
  EXPECT_EQ(app.noticeWindow()->windowTitle(), "T.R.I.X.");
  app.openMain();
  app.openAbout();
  app.openGraph();
  const QList<QWidget*> windows{app.mainWindow(), app.aboutWindow(), app.graphWindow()};
  for (QWidget* w : windows) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "T.R.I.X.") << w->objectName().toStdString();
  }
}

// Runs `show`, which opens a modal box, and returns the box's title; the box
// is closed as soon as it is up.
QString titleOfBox(const std::function<void()>& show) {
  QString title;
  QTimer::singleShot(0, [&title] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      title = box->windowTitle();
      box->close();
    }
  });
  show();
  return title;
}

TEST(Titles, EveryMessageBoxTitleIsItsOwnText) {
  struct Case {
    LoadVerdict verdict;
    const char* load;
    const char* title;
  };
  for (const Case& c : {Case{LoadVerdict::Capped, "600", "Nananananan !!"},
                        Case{LoadVerdict::NotNumber, "1,2,3", "Poids non valide"},
                        Case{LoadVerdict::Negative, "-5", "Poids non valide"}}) {
    const Message m = messageFor(c.verdict, c.load);
    MainWindow parent;
    EXPECT_EQ(titleOfBox([&] { showMessageBox(&parent, m); }), QString::fromUtf8(c.title));
  }
  const PrintServices print = PrintServices::system();
  EXPECT_EQ(titleOfBox([&] { print.tell(nullptr, QStringLiteral("x")); }), "Impression");
  EXPECT_EQ(titleOfBox([&] { print.offerPdf(nullptr, QStringLiteral("x")); }), "Impression");
}

}  // namespace
