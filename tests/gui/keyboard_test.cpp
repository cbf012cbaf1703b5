// The program without a mouse: the Tab cycles, Space and Enter on every kind
// of button, the graph window's menus, and what screen readers are told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/app_windows.h"
#include "tests/gui/fake_print_system.h"
#include "tests/gui/test_access.h"
#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/shell/about_window.h"
#include "ui/shell/image_button.h"

using namespace trix;

namespace {

// The focused element; in the grid, the cell its line editor is in.
QString focusName() {
  // Cells of the result grid take focus through a line editor whose parent is the ResultGrid, so
  // the grid's current cell name is reported instead of the editor's.
  QWidget* w = QApplication::focusWidget();
  if (auto* grid = w ? qobject_cast<ResultGrid*>(w->parentWidget()) : nullptr)
    return grid->current()->objectName();
  return w ? w->objectName() : QStringLiteral("<none>");
}

// AppWindows opens and owns the program's windows; main is looked up after openMain and is not
// owned by the fixture.
struct Keyboard : ::testing::Test {
  AppWindows app;
  MainWindow* main = nullptr;

  // The main window must be active before any key is sent, or keyClick would reach a window
  // without keyboard focus.
  void SetUp() override {
    app.openMain();
    main = app.mainWindow();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }
  template <class T = QWidget>
  static T* in(QWidget* window, const char* name) {
    // A missing child is reported with its name, and the null pointer is still returned.
    T* t = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  void compute(const char* load, int reps) {
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to compute
    // the grid the way a user's choice would.
    in<QLineEdit>(main, "T1")->setText(QLatin1String(load));
    auto* list = in<QComboBox>(main, "C1");
    list->setCurrentIndex(reps - 1);
    emit list->activated(reps - 1);
  }
  // keyClick sends a press and a release of the key to the given widget.
  static void press(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }
};

TEST_F(Keyboard, TabGoesThroughTheMainWindowInReadingOrder) {
  compute("100", 5);  // "graphique" is usable
  // Computing leaves the focus on a grid cell, whose name starts with "Rst".
  EXPECT_TRUE(focusName().startsWith("Rst")) << focusName().toStdString();
  // The order follows the layout on screen, not the numbering of the labels.
  const QStringList expected = {"T1",      "C1",      "Moa",     "Graphique", "BDA",
                                "Quitter", "Label24", "Label13", "Label14",   "Label15",
                                "Label17", "Label18", "Label20", "Label22",   "Label26",
                                "Label25", "Label23", "Label38", "Label41"};
  QStringList seen;
  // Exactly one Tab per expected name, so the list length fixes how far the cycle is followed.
  for (qsizetype i = 0; i < expected.size(); ++i) {
    press(QApplication::focusWidget(), Qt::Key_Tab);
    seen << focusName();
  }
  EXPECT_EQ(seen, expected);
  // One more Tab after the last caption must wrap back into the grid.
  press(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(focusName().startsWith("Rst"))
      << "back to the grid, not " << focusName().toStdString();
}

TEST_F(Keyboard, ADisabledButtonIsLeftOutOfTheCycle) {
  in<QLineEdit>(main, "T1")->setText("100");  // the list is usable, the grid still empty
  in(main, "C1")->setFocus();
  // Graphique sits between Moa and BDA in the cycle, but while it is disabled, Tab goes straight
  // from Moa to BDA.
  press(in(main, "C1"), Qt::Key_Tab);
  EXPECT_EQ(focusName(), "Moa");
  press(in(main, "Moa"), Qt::Key_Tab);
  EXPECT_EQ(focusName(), "BDA");  // "graphique" waits for a computed grid
}

TEST_F(Keyboard, AMouseClickLeavesTheFocusInTheLoadField) {
  auto* load = in<QLineEdit>(main, "T1");
  // Clicks on a button and on a caption must not take the focus away from the load field.
  QTest::mouseClick(load, Qt::LeftButton);
  ASSERT_EQ(focusName(), "T1");
  QTest::mouseClick(in(main, "BDA"), Qt::LeftButton);
  QTest::mouseClick(in(main, "Label14"), Qt::LeftButton);
  EXPECT_EQ(focusName(), "T1");
}

TEST_F(Keyboard, SpaceAndEnterActAsAClickOnEveryKindOfButton) {
  // A button acting on the release shows its pressed face while the key is down.
  auto* frames = in<ImageButton>(main, "BDA");
  // BDA acts on release, so while Space is held its pressed face shows and its tag is "1". After
  // the release the face is back up and the tag reads "0".
  frames->setFocus();
  QTest::keyPress(frames, Qt::Key_Space);
  EXPECT_FALSE(TestAccess::releasedFace(*frames)->isVisible());
  EXPECT_EQ(frames->property("tag").toString(), "1");
  QTest::keyRelease(frames, Qt::Key_Space);
  EXPECT_TRUE(TestAccess::releasedFace(*frames)->isVisible());
  EXPECT_EQ(frames->property("tag").toString(), "0");

  // A caption shows its formula's text.
  auto* epley = in(main, "Label14");
  // Return on a formula caption fills the Infos panel with that formula's text.
  epley->setFocus();
  press(epley, Qt::Key_Return);
  EXPECT_TRUE(
      in<QLabel>(main, "Infos")->text().startsWith("Il y a aussi la formule de Boyd Epley"));

  // Enter on "?" opens the about window.
  auto* help = in(main, "Moa");
  // Key_Enter is the keypad's key, so both Return and Enter are covered across these cases.
  help->setFocus();
  press(help, Qt::Key_Enter);
  ASSERT_NE(app.aboutWindow(), nullptr);

  // A formula button acts on the key's press, before its release.
  compute("100", 5);
  // The grid must be computed first, since the graph window opens from the main window's results.
  app.openGraph();
  GraphWindow* graph = app.graphWindow();
  ASSERT_NE(graph, nullptr);
  graph->activateWindow();
  // Activation is asynchronous, so QTRY_VERIFY polls until the graph window is active.
  QTRY_VERIFY(QApplication::activeWindow() == graph);
  auto* epleyButton = in<ImageButton>(graph, "Command2");
  epleyButton->setFocus();
  // Formula buttons act on the press, so the title changes before the key is released.
  QTest::keyPress(epleyButton, Qt::Key_Space);
  EXPECT_EQ(graph->curveTitle(), "Courbe de la formule de Epley");
  QTest::keyRelease(epleyButton, Qt::Key_Space);
  EXPECT_TRUE(TestAccess::releasedFace(*epleyButton)->isVisible());
}

TEST_F(Keyboard, TheGraphWindowsMenusTakeTheArrowKeys) {
  compute("100", 5);
  app.openGraph();
  GraphWindow* graph = app.graphWindow();
  graph->activateWindow();
  QTRY_VERIFY(QApplication::activeWindow() == graph);

  // Its cycle: the four buttons, then the formulas from top to bottom.
  auto* colour = in(graph, "Graphique");
  // Seventeen Tabs from Graphique give eighteen names and come back to Graphique. The formulas
  // follow their order on screen, so Command8 comes after Command10.
  colour->setFocus();
  QStringList seen{focusName()};
  for (int i = 0; i < 17; ++i) {
    press(QApplication::focusWidget(), Qt::Key_Tab);
    seen << focusName();
  }
  EXPECT_EQ(seen, (QStringList{"Graphique", "Logo", "Imprimer", "Tchao", "Command1", "Command2",
                               "Command3", "Command4", "Command5", "Command6", "Command7",
                               "Command9", "Command10", "Command8", "Command11", "Command12",
                               "Command13", "Graphique"}));

  // Opening a menu by key moves the focus to its first option, so arrow keys can pick one straight
  // away.
  press(colour, Qt::Key_Space);
  auto* menu = in(graph, "Picture2");
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(focusName(), "Option1");
  press(QApplication::focusWidget(), Qt::Key_Down);
  press(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(focusName(), "Option3");
  // Return chooses the focused option, closes the menu and gives the focus back to the button that
  // opened it.
  press(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(graph->scheme(), Scheme::Rouge);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(focusName(), "Graphique");  // back on the button that opened it

  auto* width = in(graph, "Logo");
  width->setFocus();
  // Return opens the width menu the same way Space opens the colour menu.
  press(width, Qt::Key_Return);
  EXPECT_EQ(focusName(), "Option5");
  // Up from the first option wraps round to the last one.
  press(QApplication::focusWidget(), Qt::Key_Up);  // wraps round
  EXPECT_EQ(focusName(), "Option6");
  // Escape closes the open menu and leaves the window itself shown. The width stays at 1 because
  // Option6 was only focused, never chosen.
  press(QApplication::focusWidget(), Qt::Key_Escape);  // the menu first
  EXPECT_FALSE(in(graph, "Picture3")->isVisible());
  EXPECT_EQ(focusName(), "Logo");
  EXPECT_EQ(graph->curveWidthPx(), 1);
  EXPECT_TRUE(graph->isVisible());
}

TEST_F(Keyboard, CtrlPAndEnterOnImprimerPrint) {
  // The fake printing system records each job's name, so prints can be counted without a printer.
  auto system = std::make_shared<FakePrintSystem>();
  PrintServices services;
  services.printing = system;
  app.setPrintServices(services);
  compute("100", 5);
  app.openGraph();
  GraphWindow* graph = app.graphWindow();
  graph->activateWindow();
  QTRY_VERIFY(QApplication::activeWindow() == graph);

  // Printing may finish after the key event returns, so the job count is polled.
  QTest::keyClick(graph, Qt::Key_P, Qt::ControlModifier);
  QTRY_COMPARE(system->jobs.size(), size_t{1});
  auto* print = in<ImageButton>(graph, "Imprimer");
  print->setFocus();
  // Imprimer shows its pressed face while Return is held down.
  QTest::keyPress(print, Qt::Key_Return);
  EXPECT_FALSE(TestAccess::releasedFace(*print)->isVisible());  // pressed while the key is down
  QTest::keyRelease(print, Qt::Key_Return);
  QTRY_COMPARE(system->jobs.size(), size_t{2});
  QTRY_VERIFY(TestAccess::releasedFace(*print)->isVisible());  // back once the page is sent
  // The job name joins the program name and the curve title; no formula was plotted, so the
  // default title is used.
  EXPECT_EQ(system->jobs.back(), "T.R.I.X. – Pas de formule choisie pour le moment...");
}

// Every element the keyboard reaches says what it is and what it does.
TEST_F(Keyboard, ScreenReadersGetANameAndARoleForEveryElement) {
  compute("100", 5);
  app.openAbout();
  app.openGraph();
  // Each row names an element by its window and object name, along with the role and accessible
  // name a screen reader must get.
  struct Row {
    QWidget* window;
    const char* name;
    QAccessible::Role role;
    const char* accessibleName;
  } rows[] = {
      {main, "T1", QAccessible::EditableText, "Poids soulevé (kg)"},
      {main, "C1", QAccessible::ComboBox, "Nombre de répétitions"},
      {main, "Moa", QAccessible::Button, "Aide"},
      {main, "Graphique", QAccessible::Button, "Afficher le graphique"},
      {main, "BDA", QAccessible::Button, "Changer la bordure des cases"},
      {main, "Quitter", QAccessible::Button, "Quitter"},
      {main, "Label24", QAccessible::Button, "Informations sur la formule Séries Longues"},
      {main, "Label17", QAccessible::Button, "Informations sur la formule NSCA squat"},
      {main, "Label41", QAccessible::Button, "Informations sur la formule Coach en ligne"},
      {app.aboutWindow(), "Quitter", QAccessible::Button, "Fermer"},
      {app.graphWindow(), "Graphique", QAccessible::Button, "Couleur"},
      {app.graphWindow(), "Logo", QAccessible::Button, "Épaisseur de la courbe"},
      {app.graphWindow(), "Imprimer", QAccessible::Button, "Imprimer"},
      {app.graphWindow(), "Tchao", QAccessible::Button, "Fermer"},
      {app.graphWindow(), "Command2", QAccessible::Button,
       "Tracer la courbe de la formule d'Epley"},
      {app.graphWindow(), "Command4", QAccessible::Button,
       "Tracer la courbe de la formule de NSCA squat"},
      {app.graphWindow(), "Command11", QAccessible::Button,
       "Tracer la courbe de la formule des Séries Longues"},
      {app.graphWindow(), "Option2", QAccessible::RadioButton, "bleu"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The accessible interface comes from Qt's accessibility layer, so this checks what assistive
    // tools actually receive.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(in(r.window, r.name));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), r.role);
    // For the combo box, the widget's own accessibleName is compared and the spoken name comes
    // from its one Label relation, so the loop skips the general name check.
    if (r.role == QAccessible::ComboBox) {
      // On Linux a list's accessible name is its value; its label names it.
      EXPECT_EQ(in(r.window, r.name)->accessibleName(), QString::fromUtf8(r.accessibleName));
      const auto labels = a->relations(QAccessible::Label);
      ASSERT_EQ(labels.size(), 1);
      EXPECT_EQ(labels.front().first->text(QAccessible::Name),
                "Combien de reps avez-vous effectuées ?");
      continue;
    }
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(r.accessibleName));
    // Buttons and radio buttons must offer the standard press action so a screen reader can
    // activate them.
    if (r.role == QAccessible::Button || r.role == QAccessible::RadioButton) {
      ASSERT_NE(a->actionInterface(), nullptr);
      EXPECT_TRUE(
          a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
  }
  // Every element that takes the focus, in every window, has a name and a role.
  for (QWidget* window : {static_cast<QWidget*>(main), static_cast<QWidget*>(app.aboutWindow()),
                          static_cast<QWidget*>(app.graphWindow())}) {
    // The window itself must have a name, and so must every visible child that Tab can reach.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name).isEmpty());
    for (QWidget* w : window->findChildren<QWidget*>()) {
      // Widgets without the TabFocus bit, or hidden within the window, are not reached by the
      // keyboard and are skipped.
      if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window)) continue;
      if (qobject_cast<CellEditor*>(w)) continue;  // heard as the cell it is in
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(a, nullptr) << w->objectName().toStdString();
      EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
      EXPECT_NE(a->role(), QAccessible::NoRole) << w->objectName().toStdString();
    }
  }
  // The press action of a button is its click.
  QAccessible::queryAccessibleInterface(in(app.graphWindow(), "Command11"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // The accessible press on Command11 plots that formula exactly as a click would.
  EXPECT_EQ(app.graphWindow()->curveTitle(), "Courbe de la formule des Séries Longues");
  // The information panel says the text it shows.
  QTest::mouseClick(in(main, "Label15"), Qt::LeftButton);
  // The Infos panel's accessible name follows the text that the click on Label15 put there.
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(in(main, "Infos"))
                  ->text(QAccessible::Name)
                  .startsWith("Il y a aussi, pour finir, la formule de J. Lander"));
}

}  // namespace
