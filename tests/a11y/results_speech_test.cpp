// What a screen reader is told of the results: only what is in view, once
// for the last of quick picks, the overlay's meaning when it appears, and
// the count the list shows.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <set>
#include <vector>

#include "app/app_windows.h"
#include "tests/a11y/heard_windows.h"
#include "tests/settle.h"
#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/main/warning_overlay.h"
#include "ui/shell/about_window.h"
#include "ui/shell/speech.h"

using namespace trix;

namespace {

using test::Heard;

class ResultsSpeech : public test::HeardWindows {
 protected:
  QComboBox* list = nullptr;

  void SetUp() override {
    HeardWindows::SetUp();
    if (HasFatalFailure()) return;
    main->setMessagePresenter([](QWidget*, const Message&) {});
    list = main->findChild<QComboBox*>(QStringLiteral("C1"));
    ASSERT_NE(list, nullptr);
  }

  void typeLoad(const char* load) {
    auto* field = main->findChild<QLineEdit*>(QStringLiteral("T1"));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QLatin1String(load));
  }
  // Picks a count as a keyboard user does: the drop-down opened, the count
  // highlighted, Return.
  void pick(int reps) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return list->view()->isVisible(); }, kLimit));
    list->view()->setCurrentIndex(list->model()->index(reps - 1, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !list->view()->isVisible(); }, kLimit));
    // The window the pop-up covered is active again: the keys go on there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, kLimit));
    test::settle();  // what the pick brought about is heard before it is counted
  }
  // The wait after the last pick runs out.
  void tick() { QMetaObject::invokeMethod(main->resultsTimer(), "timeout"); }

  std::vector<QString> announcements() const {
    std::vector<QString> said;
    for (const Heard& h : heard)
      if (h.type == QAccessible::ObjectShow &&
          h.object == speech::announcer(qobject_cast<QWidget*>(h.object)))
        said.push_back(h.name);
    return said;
  }
  size_t cellEvents(QAccessible::Event type) const {
    return static_cast<size_t>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) {
      return h.type == type && qobject_cast<ResultCell*>(h.object);
    }));
  }
  static QString nameOf(QObject* o) {
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
  }
};

struct PicksCase {
  std::vector<int> picks;  // with 100 kg, each told before the next
  const char* sentence;    // told after the last
  bool warned;             // with the overlay's warning
};

void PrintTo(const PicksCase& c, std::ostream* os) { *os << testing::PrintToString(c.picks); }

class PicksTold : public ResultsSpeech, public ::testing::WithParamInterface<PicksCase> {};

// Only the columns in view give the range; the cells under the overlay keep
// their numbers to themselves, and covering and uncovering are told.
TEST_P(PicksTold, TheMaximaInViewOnlyAndNoHiddenNumber) {
  const PicksCase& c = GetParam();
  QWidget* overlay = main->findChild<QWidget*>(QStringLiteral("Picture1"));
  ResultGrid& grid = main->grid();
  typeLoad("100");
  for (size_t i = 0; i + 1 < c.picks.size(); ++i) {
    pick(c.picks[i]);
    tick();
  }
  const bool coveredBefore = overlay->isVisible();
  heard.clear();
  pick(c.picks.back());
  EXPECT_TRUE(announcements().empty());  // not before the wait runs out
  tick();
  const QString warning = WarningOverlay::spokenWarning();
  EXPECT_EQ(announcements(),
            std::vector<QString>{QString::fromUtf8(c.sentence) +
                                 (c.warned ? QLatin1Char(' ') + warning : QString())});

  const bool covered = overlay->isVisible();
  size_t hidden = 0;
  for (int f = 1; f <= kFormulaCount; ++f) {
    for (int k = 1; k <= kMaxReps; ++k) {
      ResultCell* cell = grid.cell(f, k);
      if (!cell) continue;
      SCOPED_TRACE(cell->objectName().toStdString());
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(cell);
      const QString name = a->text(QAccessible::Name);
      if (grid.covers(cell)) {
        ++hidden;
        EXPECT_TRUE(name.endsWith(QStringLiteral(", masqué"))) << name.toStdString();
        if (!cell->text().isEmpty()) {
          EXPECT_FALSE(name.contains(cell->text()));
        }
        EXPECT_TRUE(a->text(QAccessible::Value).isEmpty());
        EXPECT_TRUE(a->state().invisible);
      } else {
        EXPECT_FALSE(name.contains(QStringLiteral("masqué")));
        EXPECT_EQ(a->text(QAccessible::Value), cell->text());
      }
    }
  }
  EXPECT_EQ(hidden, covered ? 110u : 0u);
  if (covered) {
    EXPECT_EQ(nameOf(grid.cell(1, 1)), "BRYZCKI, maxi théorique, masqué");
  }
  // The cells that went out of view, or came back, say so once each.
  EXPECT_EQ(cellEvents(QAccessible::ObjectHide), covered && !coveredBefore ? 110u : 0u);
  EXPECT_EQ(cellEvents(QAccessible::ObjectShow), !covered && coveredBefore ? 110u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, PicksTold,
    ::testing::Values(
        PicksCase{{5}, "Résultats pour 5 reps : maxi théorique de 106 à 120 kg.", false},
        PicksCase{{5, 12}, "Résultats pour 12 reps : maxi théorique de 135,569 à 139,3 kg.", true},
        PicksCase{{5, 11}, "Résultats pour 11 reps : maxi théorique de 131,819 à 135,5 kg.", true},
        PicksCase{{10, 15}, "Résultats pour 15 reps : maxi théorique de 143,966 à 151,3 kg.", true},
        // A maximum in view from an earlier count is still what the eye reads.
        PicksCase{{5, 16}, "Résultats pour 16 reps : maxi théorique de 114,8 à 146,623 kg.", true},
        PicksCase{{16}, "Résultats pour 16 reps : maxi théorique 146,623 kg.", true},
        // The warning once, when the overlay appears.
        PicksCase{
            {5, 12, 15}, "Résultats pour 15 reps : maxi théorique de 143,966 à 151,3 kg.", false},
        PicksCase{{12, 5}, "Résultats pour 5 reps : maxi théorique de 106 à 120 kg.", false}));

TEST_F(ResultsSpeech, TheWarningSaysWhatTheOverlayMeansInPlainFrench) {
  EXPECT_EQ(WarningOverlay::spokenWarning(),
            "Attention : au-delà de 10 répétitions, seules les colonnes Séries Longues et Coach "
            "en ligne restent affichées ; ces calculs restent approximatifs.");
}

// "1" then "2" on the closed list picks 10, then 12: one sentence, for 12.
TEST_F(ResultsSpeech, ACountTypedOnTheClosedListIsToldOnceForTheLastPick) {
  // The fixture's long input interval makes the two keys one search however
  // slowly the test runs.
  typeLoad("100");
  pick(5);
  tick();
  list->setFocus();
  heard.clear();
  QTest::keyClick(list, Qt::Key_1);
  EXPECT_EQ(list->currentText(), "10");
  EXPECT_TRUE(main->resultsTimer()->isActive());
  QTest::keyClick(list, Qt::Key_2);
  test::settle();
  EXPECT_EQ(list->currentText(), "12");
  EXPECT_EQ(main->resultsTimer()->interval(), QApplication::keyboardInputInterval());
  EXPECT_TRUE(announcements().empty());
  tick();
  EXPECT_EQ(announcements(), std::vector<QString>{"Résultats pour 12 reps : maxi théorique de "
                                                  "135,569 à 139,3 kg. " +
                                                  WarningOverlay::spokenWarning()});
}

// The count shown is the list's value and text, and is told as it opens.
TEST_F(ResultsSpeech, TheListSaysItsCount) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::ComboBox);
  ASSERT_NE(a->textInterface(), nullptr);
  EXPECT_EQ(a->textInterface()->characterCount(), 0);  // nothing picked yet
  typeLoad("100");
  pick(5);
  EXPECT_EQ(a->text(QAccessible::Value), "5");
  EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), "5");
  EXPECT_TRUE(a->state().collapsed);

  list->setFocus();
  heard.clear();
  QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return list->view()->isVisible(); }, kLimit));
  test::settle();
  EXPECT_TRUE(a->state().expanded);
  const auto toldItem = [this](const QString& item) {
    return std::any_of(heard.begin(), heard.end(), [&](const Heard& h) {
      return h.type == QAccessible::Focus && h.object == list->view() && h.name == item;
    });
  };
  EXPECT_TRUE(toldItem(QStringLiteral("5")));
  heard.clear();
  QTest::keyClick(list->view(), Qt::Key_Down);
  test::settle();
  EXPECT_TRUE(toldItem(QStringLiteral("6")));
  QTest::keyClick(list->view(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !list->view()->isVisible(); }, kLimit));
  EXPECT_EQ(a->text(QAccessible::Value), "5");
}

// Once the grid is emptied the last sentence is gone, a waiting one is never
// told, and asking to copy says why nothing is copied.
TEST_F(ResultsSpeech, AnEmptyGridHasNothingToTell) {
  QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
  typeLoad("100");
  pick(5);
  tick();
  QWidget* announcer = speech::announcer(main);
  ASSERT_NE(announcer, nullptr);
  EXPECT_TRUE(announcer->isVisible());
  typeLoad("90");
  EXPECT_FALSE(announcer->isVisible());
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name).isEmpty());
  pick(5);
  typeLoad("80");
  EXPECT_FALSE(main->resultsTimer()->isActive());

  heard.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  test::settle();
  EXPECT_EQ(announcements(), std::vector<QString>{"Le tableau est vide : rien à copier."});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant");
}

TEST_F(ResultsSpeech, TheAboutWindowGivesTheKeyboardBackToTheWindowItCameFrom) {
  typeLoad("100");
  pick(5);
  app.openGraph();
  GraphWindow* graph = app.graphWindow();
  graph->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(graph, kLimit));
  QTest::keyClick(graph, Qt::Key_F1);
  ASSERT_NE(app.aboutWindow(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(app.aboutWindow(), kLimit));
  QTest::keyClick(app.aboutWindow(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([this] { return app.aboutWindow() == nullptr; }, kLimit));
  EXPECT_TRUE(QTest::qWaitFor([graph] { return QApplication::activeWindow() == graph; }, kLimit));
}

// The grid lets go of its cells before they go: destroying the main window
// while a cell has the keyboard tells readers of no cell already destroyed.
TEST_F(ResultsSpeech, DestroyingTheWindowWithACellFocusedTellsOfNoCellGone) {
  typeLoad("100");
  pick(5);
  ResultGrid& grid = main->grid();
  ResultCell* focused = grid.cell(2, 3);
  focused->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([focused] { return focused->hasFocus(); }, kLimit));
  test::settle();

  // Addresses only: an object already destroyed is never touched.
  std::set<const QObject*> gone;
  const QList<ResultCell*> cells = grid.findChildren<ResultCell*>();
  for (ResultCell* c : cells)
    QObject::connect(c, &QObject::destroyed, [&gone, c] { gone.insert(c); });
  // Anything that tells of the editor once the cells are gone, as its own
  // destruction could, speaks of the editor alone.
  size_t goneWhenToldOfEditor = 0;
  QObject::connect(cells.last(), &QObject::destroyed, [&, editor = grid.editor()] {
    goneWhenToldOfEditor = gone.size();
    QAccessibleEvent e(editor, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
  });
  std::vector<QAccessible::Event> late;
  size_t told = 0;
  speech::setSink([&](QAccessibleEvent* e) {
    if (gone.count(e->object())) {
      late.push_back(e->type());
      return;
    }
    ++told;
    // As the bridge does: the element's interface, and its name.
    if (QAccessibleInterface* i = e->accessibleInterface()) i->text(QAccessible::Name);
  });
  QPointer<MainWindow> window = main;
  delete main;
  main = nullptr;
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(gone.size(), 144u);
  EXPECT_EQ(goneWhenToldOfEditor, 144u);
  EXPECT_TRUE(late.empty()) << late.size() << " event(s) about destroyed cells";
  EXPECT_GT(told, 0u);  // the teardown was heard, focus and all
}

}  // namespace
