// One pick computes once, whichever way the count is picked, and whether or
// not a screen reader listens to the keys.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "tests/settle.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"

using namespace trix;

namespace {

// What the accessibility bridge does while a screen reader listens to the
// keys: each key event from the system is held back, and a copy of it is
// posted to the same receiver once the reader has let it through.
class ReaderKeyHook : public QObject {
 protected:
  // Swallows only spontaneous key presses and releases. The reposted copy is not spontaneous, so
  // it passes this filter on its second trip instead of looping forever.
  bool eventFilter(QObject* target, QEvent* e) override {
    if (!e->spontaneous() || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
      return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    // The copy keeps the type, key, modifiers, text, auto-repeat flag and count, so the receiver
    // sees the same key.
    QCoreApplication::postEvent(target, new QKeyEvent(k->type(), k->key(), k->modifiers(),
                                                      k->text(), k->isAutoRepeat(), k->count()));
    return true;
  }
};

enum class Path {
  ReturnInDropDown,
  SpaceInDropDown,
  EnterInDropDown,
  ArrowOnClosedList,
  DigitOnClosedList
};

// The name is both what PrintTo shows and the suffix of each instantiated test's name.
struct PickCase {
  const char* name;
  Path path;
  bool reader;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickPaths : public ::testing::TestWithParam<PickCase> {
 protected:
  MainWindow w;
  // Collects every message the window presents, in place of showing a box.
  std::vector<Message> messages;
  ReaderKeyHook hook;

  void SetUp() override {
    // With the presenter replaced, no modal box blocks the test, and each message is counted.
    w.setMessagePresenter([this](QWidget*, const Message& m) { messages.push_back(m); });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The hook is installed only for reader cases. TearDown removes it either way, and removing a
    // filter that was never installed has no effect.
    if (GetParam().reader) qApp->installEventFilter(&hook);
  }
  void TearDown() override { qApp->removeEventFilter(&hook); }

  QLineEdit* load() { return w.findChild<QLineEdit*>(QStringLiteral("T1")); }
  QComboBox* list() { return w.findChild<QComboBox*>(QStringLiteral("C1")); }

  void type(const QString& text) {
    load()->setFocus();
    // Selecting all first makes the typed text replace whatever the field held.
    load()->selectAll();
    QTest::keyClicks(load(), text);
    test::settle();
  }

  // Picks the count 2 (the list's second item) the way the case says.
  void pickTwo() {
    QComboBox* l = list();
    const Path path = GetParam().path;
    // On the closed list, starting from index 0 makes either Down or the key 2 move to the second
    // item.
    if (path == Path::ArrowOnClosedList || path == Path::DigitOnClosedList) {
      l->setCurrentIndex(0);
      l->setFocus();
      if (path == Path::ArrowOnClosedList)
        QTest::keyClick(l, Qt::Key_Down);
      else
        QTest::keyClick(l, Qt::Key_2);
    } else {
      // In the dropdown, index 1 is highlighted first, and the key then commits it.
      l->showPopup();
      QAbstractItemView* view = l->view();
      ASSERT_TRUE(view->isVisible());
      const QModelIndex two = l->model()->index(1, 0);
      view->setCurrentIndex(two);
      QTest::keyClick(view, path == Path::ReturnInDropDown  ? Qt::Key_Return
                            : path == Path::SpaceInDropDown ? Qt::Key_Space
                                                            : Qt::Key_Enter);
    }
    // The reader's copies of the keys arrive.
    test::settle();
    EXPECT_EQ(l->currentText(), "2");
  }

  // Any non-empty cell, over the 13 values of f and GridModel::rows(f) rows each, makes the grid
  // count as not empty.
  bool gridEmpty() {
    for (int f = 1; f <= 13; ++f)
      for (int k = 1; k <= GridModel::rows(f); ++k)
        if (!w.grid().cell(f, k)->text().isEmpty()) return false;
    return true;
  }
};

TEST_P(PickPaths, ALoadOverTheCapIsExplainedOnceAndLeavesTheGridEmpty) {
  type(QStringLiteral("600"));
  pickTwo();
  // Exactly one message, even if a path delivers the pick twice, for example through the reader's
  // reposted keys.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Nananananan !!");
  // The over-cap load 600 is replaced by 500.
  EXPECT_EQ(load()->text(), "500");
  EXPECT_TRUE(gridEmpty());
}

TEST_P(PickPaths, ALoadThatIsNoNumberIsExplainedOnce) {
  type(QStringLiteral("1.2.3"));
  pickTwo();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Poids non valide");
  EXPECT_TRUE(gridEmpty());
}

TEST_P(PickPaths, AGoodLoadComputesOnce) {
  type(QStringLiteral("100"));
  int computed = 0;
  // Counting text changes of cell (1,1) shows whether one pick triggers more than one computation.
  QObject::connect(w.grid().cell(1, 1), &ResultCell::textChanged, &w, [&] { ++computed; });
  pickTwo();
  EXPECT_EQ(computed, 1);
  EXPECT_EQ(w.cellText(1, 2), "100");
  EXPECT_TRUE(messages.empty());
}

// Empty prefix, with each case named by its PickCase name.
INSTANTIATE_TEST_SUITE_P(
    , PickPaths,
    ::testing::Values(PickCase{"ReturnInDropDown", Path::ReturnInDropDown, false},
                      PickCase{"EnterInDropDown", Path::EnterInDropDown, false},
                      PickCase{"SpaceInDropDown", Path::SpaceInDropDown, false},
                      PickCase{"ArrowOnClosedList", Path::ArrowOnClosedList, false},
                      PickCase{"DigitOnClosedList", Path::DigitOnClosedList, false},
                      PickCase{"ReturnInDropDownWithReader", Path::ReturnInDropDown, true},
                      PickCase{"EnterInDropDownWithReader", Path::EnterInDropDown, true},
                      PickCase{"SpaceInDropDownWithReader", Path::SpaceInDropDown, true},
                      PickCase{"ArrowOnClosedListWithReader", Path::ArrowOnClosedList, true},
                      PickCase{"DigitOnClosedListWithReader", Path::DigitOnClosedList, true}),
    [](const ::testing::TestParamInfo<PickCase>& i) { return std::string(i.param.name); });

}  // namespace
