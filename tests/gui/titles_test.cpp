// The titles the windows and message boxes give the task bar.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/app_windows.h"
#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/print/print_sheet.h"
#include "ui/shell/about_window.h"
#include "ui/shell/notice_window.h"
#include "engine/load_entry.h"

using namespace trix;

namespace {

// Each window has its own title, which screen readers also hear as its
// name, with the role of a frame or a dialog.
TEST(Titles, EachWindowHasItsOwnTitleAndRole) {
  AppWindows app;
  app.start();
  ASSERT_NE(app.noticeWindow(), nullptr);
  app.openAbout();  // F1 during the notice
  QWidget* notice = app.noticeWindow();
  app.openMain();
  app.openGraph();
  struct Row {
    QWidget* window;
    const char* title;
    QAccessible::Role role;
  } rows[] = {
      {notice, "T.R.I.X. – Avertissement", QAccessible::Dialog},
      {app.mainWindow(), "T.R.I.X.", QAccessible::Window},
      {app.aboutWindow(), "T.R.I.X. – À propos", QAccessible::Dialog},
      {app.graphWindow(), "T.R.I.X. – Graphique", QAccessible::Window},
  };
  for (const Row& r : rows) {
    ASSERT_NE(r.window, nullptr) << r.title;
    EXPECT_EQ(r.window->windowTitle(), QString::fromUtf8(r.title));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r.window);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(r.title));
    EXPECT_EQ(a->role(), r.role) << r.title;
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
  EXPECT_EQ(titleOfBox([&] { print.tell(nullptr, QStringLiteral("x")); }), "Enregistrement");
  EXPECT_EQ(titleOfBox([&] { print.offerPdf(nullptr, QStringLiteral("x")); }), "Impression");
  EXPECT_EQ(titleOfBox([&] { print.inform(nullptr, QStringLiteral("x")); }), "Impression");
}

// A page waiting on a paused printer is news, not a failure: an information
// box with a single "OK".
TEST(Titles, APrintThatWaitsIsToldInAnInformationBox) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      icon = box->icon();
      buttons = box->standardButtons();
      box->close();
    }
  });
  PrintServices::system().inform(nullptr, QStringLiteral("x"));
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_EQ(buttons, QMessageBox::Ok);
}

}  // namespace
