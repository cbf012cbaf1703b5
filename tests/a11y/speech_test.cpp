// What screen readers are told, as the program's accessibility events leave
// it: each thing once, with its context, and no flood.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "app/app_windows.h"
#include "tests/a11y/earlier_handler.h"
#include "tests/a11y/heard_windows.h"
#include "tests/gui/fake_print_system.h"
#include "tests/settle.h"
#include "ui/graph/graph_window.h"
#include "ui/main/formula_captions.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/shell/speech.h"
#include "engine/formulas.h"

using namespace trix;

namespace {

using test::Heard;

class SpeechTest : public test::HeardWindows {
 protected:
  std::vector<Message> boxes;

  void SetUp() override {
    HeardWindows::SetUp();
    main->setMessagePresenter([this](QWidget*, const Message& m) { boxes.push_back(m); });
  }

  template <class T = QWidget>
  static T* in(QWidget* window, const char* name) {
    T* t = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  // What was heard is counted once the X server has nothing more to say.
  static void settle() { test::settle(); }
  void typeLoad(const char* load) {
    auto* field = in<QLineEdit>(main, "T1");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QLatin1String(load));
    settle();
  }
  // Picks a count as a keyboard user does: the drop-down opened, Return.
  // What is heard is what the pick sends, from the key that picks.
  void pick(int reps) {
    auto* list = in<QComboBox>(main, "C1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(list->view()->isVisible());
    list->view()->setCurrentIndex(list->model()->index(reps - 1, 0));
    settle();
    heard.clear();
    QTest::keyClick(list->view(), Qt::Key_Return);
    settle();
    // The window the pop-up covered is active again: the keys go on there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }
  // The graph window, open and active.
  GraphWindow* openGraph() {
    app.openGraph();
    GraphWindow* graph = app.graphWindow();
    graph->activateWindow();
    if (!QTest::qWaitForWindowActive(graph)) return nullptr;
    settle();
    return graph;
  }
  std::vector<QString> announcements() const {
    std::vector<QString> said;
    for (const Heard& h : heard)
      if (h.type == QAccessible::ObjectShow &&
          h.object == speech::announcer(qobject_cast<QWidget*>(h.object)))
        said.push_back(h.name);
    return said;
  }
  size_t count(QAccessible::Event type, QObject* object) const {
    return static_cast<size_t>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) {
      return h.type == type && h.object == object;
    }));
  }
};

TEST_F(SpeechTest, TheApplicationIsNamedTrixOnTheBus) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Application);
  EXPECT_EQ(a->text(QAccessible::Name), "T.R.I.X.");
}

// A pick is told in a handful of events: the list's own, then one sentence
// once the wait for a further pick runs out.
TEST_F(SpeechTest, APickIsToldOnceAndBriefly) {
  const auto tellResults = [this] { QMetaObject::invokeMethod(main->resultsTimer(), "timeout"); };
  typeLoad("100");
  pick(5);
  tellResults();
  EXPECT_LE(heard.size(), 20u);
  const auto said = announcements();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "Résultats pour 5 reps : maxi théorique de 106 à 120 kg.");
  for (const Heard& h : heard)
    EXPECT_EQ(qobject_cast<ResultCell*>(h.object), nullptr) << h.name.toStdString();

  // A second pick replaces the results: told as briefly, but for the cells
  // that the overlay covers, each telling it went out of view.
  pick(12);
  tellResults();
  EXPECT_LE(std::count_if(heard.begin(), heard.end(),
                          [](const Heard& h) { return !qobject_cast<ResultCell*>(h.object); }),
            20);
  ASSERT_EQ(announcements().size(), 1u);
  EXPECT_TRUE(announcements()[0].startsWith("Résultats pour 12 reps : maxi théorique de "));
}

TEST_F(SpeechTest, ABoxSpeaksForItselfAndOnlyOnce) {
  for (const char* load : {"600", "1.2.3"}) {
    SCOPED_TRACE(load);
    boxes.clear();
    typeLoad(load);
    pick(2);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(announcements().empty());
    EXPECT_LE(heard.size(), 20u);
  }
}

// Each move in the grid puts the focus on the cell reached, which says its
// formula, its row and its value; the editor that moves is never heard.
TEST_F(SpeechTest, MovesInTheGridAreHeardWithTheirContext) {
  typeLoad("100");
  pick(5);
  ResultGrid& grid = main->grid();
  grid.cell(2, 1)->setFocus();
  settle();
  struct Move {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* cell;
    const char* name;
  };
  const Move moves[] = {
      {Qt::Key_Right, {}, "Rst3A", "LANDER, maxi théorique, %1 kg"},
      {Qt::Key_Down, {}, "Rst3B", "LANDER, 2 reps, %1 kg"},
      {Qt::Key_End, {}, "Rst13B", "Coach en ligne, 2 reps, %1 kg"},
      {Qt::Key_Home, {}, "Rst11B", "Séries Longues, 2 reps, %1 kg"},
      {Qt::Key_End, Qt::ControlModifier, "Rst11S", "Séries Longues, 19 reps, %1 kg"},
      {Qt::Key_Home, Qt::ControlModifier, "Rst11A", "Séries Longues, maxi théorique, %1 kg"},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.cell);
    heard.clear();
    QTest::keyClick(grid.editor(), m.key, m.mods);
    settle();
    ResultCell* reached = grid.cell(QLatin1String(m.cell));
    ASSERT_NE(reached, nullptr);
    EXPECT_TRUE(reached->hasFocus());
    ASSERT_EQ(count(QAccessible::Focus, reached), 1u);
    const auto focus = std::find_if(heard.begin(), heard.end(),
                                    [](const Heard& h) { return h.type == QAccessible::Focus; });
    EXPECT_EQ(focus->name, QString::fromUtf8(m.name).arg(reached->text()));
    for (const Heard& h : heard) EXPECT_NE(h.object, grid.editor());
  }
  // The count's row says so.
  grid.cell(2, 5)->setFocus();
  QAccessibleInterface* marked = QAccessible::queryAccessibleInterface(grid.cell(2, 5));
  EXPECT_EQ(marked->text(QAccessible::Description), "ligne des répétitions effectuées");
  // Shift+End still selects inside the cell, and says nothing.
  heard.clear();
  QTest::keyClick(grid.editor(), Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(grid.editor()->selectedText(), "100");
  EXPECT_TRUE(heard.empty());
}

TEST_F(SpeechTest, AFormulasInformationIsReadWhereItAppears) {
  auto* caption = in(main, "Label14");  // EPLEY
  caption->setFocus();
  heard.clear();
  QTest::keyClick(caption, Qt::Key_Space);
  settle();
  const auto said = announcements();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], displayText(formula(2).infoText));
  EXPECT_TRUE(caption->hasFocus());  // the focus stays where the user is
}

TEST_F(SpeechTest, TheGraphWindowSpeaks) {
  auto system = std::make_shared<FakePrintSystem>();
  PrintServices services;
  services.printing = system;
  app.setPrintServices(services);
  typeLoad("100");
  pick(5);
  GraphWindow* graph = openGraph();
  ASSERT_NE(graph, nullptr);

  // Plotting tells the curve's title and its points; the chart keeps them.
  heard.clear();
  auto* plot = in(graph, "Command2");
  plot->setFocus();
  QTest::keyClick(plot, Qt::Key_Space);
  settle();
  const QString points = graph->pointsText();
  EXPECT_EQ(points,
            "1 rep : 116 kg ; 2 reps : 109 kg ; 3 reps : 106 kg ; 4 reps : 103 kg ; "
            "5 reps : 100 kg ; 6 reps : 97 kg ; 7 reps : 95 kg ; 8 reps : 92 kg ; "
            "9 reps : 90 kg ; 10 reps : 88 kg");
  ASSERT_EQ(announcements().size(), 1u);
  EXPECT_EQ(announcements()[0], "Courbe de la formule de Epley. " + points);
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(in(graph, "Picture1"));
  EXPECT_EQ(chart->text(QAccessible::Name), "Courbe de la formule de Epley");
  EXPECT_EQ(chart->text(QAccessible::Description), points);

  // The options are radio items whose checked state is read and told.
  struct Option {
    const char* name;
    bool checked;
  };
  for (const Option& o : {Option{"Option1", false}, Option{"Option2", true},
                          Option{"Option5", true}, Option{"Option6", false}}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(in(graph, o.name));
    EXPECT_EQ(a->role(), QAccessible::RadioButton) << o.name;
    EXPECT_TRUE(a->state().checkable) << o.name;
    EXPECT_EQ(a->state().checked, o.checked) << o.name;
  }
  heard.clear();
  QTest::keyClick(in(graph, "Graphique"), Qt::Key_Space);  // the colour menu
  QAccessible::queryAccessibleInterface(in(graph, "Option1"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  settle();
  EXPECT_EQ(count(QAccessible::StateChanged, in(graph, "Option1")), 1u);
  EXPECT_EQ(count(QAccessible::StateChanged, in(graph, "Option2")), 1u);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(in(graph, "Option1"))->state().checked);

  // What is never seen is not shown to screen readers either.
  for (const char* hidden : {"Graph1", "Graph10", "logo1", "Logo4", "Image1", "Image8"})
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(in(graph, hidden))->state().invisible)
        << hidden;

  // A print that reached the printer is told; a failure has its own box.
  heard.clear();
  QTest::keyClick(graph, Qt::Key_P, Qt::ControlModifier);
  QTRY_VERIFY_WITH_TIMEOUT(!app.printing(), 60000);
  EXPECT_EQ(system->jobs.size(), size_t{1});
  settle();
  ASSERT_EQ(announcements().size(), 1u);
  EXPECT_EQ(announcements()[0], "Page envoyée à l'imprimante « Bureau ».");
}

// The table copied and the page saved are told in a word, by keyboard as
// by menu, and nothing is told while there is nothing to copy.
TEST_F(SpeechTest, ACopiedTableAndASavedPageAreTold) {
  QTemporaryDir dir;
  PrintServices services;
  services.now = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); };
  services.choosePdfFile = [&](QWidget*, const QString& name) { return dir.filePath(name); };
  services.tell = [](QWidget*, const QString& message) { ADD_FAILURE() << message.toStdString(); };
  app.setPrintServices(services);

  heard.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  settle();
  // An empty grid: nothing copied, and told why.
  EXPECT_EQ(announcements(), std::vector<QString>{"Le tableau est vide : rien à copier."});

  typeLoad("100");
  pick(5);
  heard.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  settle();
  EXPECT_EQ(announcements(), std::vector<QString>{"Tableau copié"});

  GraphWindow* graph = openGraph();
  ASSERT_NE(graph, nullptr);
  heard.clear();
  QTest::keyClick(graph, Qt::Key_S, Qt::ControlModifier);
  QTRY_VERIFY_WITH_TIMEOUT(!app.printing(), 60000);
  settle();
  const QString name = "T.R.I.X. – Pas de formule choisie pour le moment... – 2026-12-13.pdf";
  EXPECT_TRUE(QFileInfo(dir.filePath(name)).isFile());
  EXPECT_EQ(announcements(), std::vector<QString>{"Page enregistrée : " + name});
}

// A handler installed before the program's gets what the program neither
// redirects nor keeps for a test; the switch around the platform call is
// only for a program that found no handler. In a process of its own, where
// that handler was installed first.
TEST(SpeechRouter, PassesEventsOnToTheHandlerInstalledBeforeIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qputenv(test::kEarlierHandlerVariable, "1");
  EXPECT_EXIT(
      {
        QWidget w;
        w.setAccessibleName(QStringLiteral("essai"));
        int sunk = 0;
        const auto tell = [&w] {
          QAccessibleEvent e(&w, QAccessible::NameChanged);
          QAccessible::updateAccessibility(&e);
        };
        const int before = test::earlierHandlerEvents;
        tell();
        const bool passedOn = test::earlierHandlerEvents == before + 1;
        speech::setSink([&sunk](QAccessibleEvent*) { ++sunk; });
        tell();
        speech::setSink({});
        const bool keptForTheSink = sunk == 1 && test::earlierHandlerEvents == before + 1;
        std::_Exit(passedOn && keptForTheSink ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  qunsetenv(test::kEarlierHandlerVariable);
}

}  // namespace
