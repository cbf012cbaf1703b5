/*
 * Drives the main window the way a user would: a load is typed into the field and a repetition
 * count is picked from the list, then the test checks the grid's cell texts against the engine's,
 * along with highlights, messages, the warning overlay, timers, buttons and layout. The fixture
 * records messages instead of showing them, finds children by object name, and has helpers that
 * type after clicking the field, pick through the list's pop-up, and walk every cell by formula (1
 * to 13) and row (up to GridModel::rows). The second half treats the grid as painted cells plus
 * one read-only editor that moves to the current cell, covering selection, copying, arrow and Tab
 * navigation around the overlay, pixel-level painting and screen-reader access. Timers are stepped
 * by invoking their timeout rather than by waiting.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tests/gui/test_access.h"
#include "tests/settle.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/main/warning_overlay.h"
#include "ui/shell/caption.h"
#include "ui/shell/image_button.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/twips.h"

using namespace trix;

// Declared in Qt's namespace so that googletest finds it by argument-dependent lookup and prints a
// failing QString as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);

struct MainWindowTest : ::testing::Test {
  MainWindow w;
  std::vector<Message> messages;

  void SetUp() override {
    w.setMessagePresenter([this](QWidget*, const Message& m) { messages.push_back(m); });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }

  // A missing child is reported by name, but the pointer is returned anyway, null included.
  template <class T>
  T* find(const char* name) {
    T* t = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  QLineEdit* load() { return find<QLineEdit>("T1"); }
  QComboBox* reps() { return find<QComboBox>("C1"); }
  ResultCell* cell(const char* name) { return find<ResultCell>(name); }

  // Clicks the field first, then presses End, so the text is appended after whatever the field
  // already holds; type("0") after "100" gives "1000".
  void type(const QString& text) {
    QTest::mouseClick(load(), Qt::LeftButton);
    QTest::keyClick(load(), Qt::Key_End);
    QTest::keyClicks(load(), text);
  }
  // Picks an item of the list through its pop-up: open it with a click,
  // point at the item, confirm with Enter.
  void pick(int count) {
    // Chooses row count - 1 of the pop-up, so pick(5) selects the fifth item; the ASSERTs confirm
    // that the pop-up really opened and then closed.
    QComboBox* list = reps();
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(list->model()->index(count - 1, 0));
    // Return on the view confirms the current item and closes the pop-up, just as a user's choice
    // does.
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
  }
  // Returns false at the first cell that has text, is highlighted or is bold; the rows of each
  // formula come from GridModel::rows.
  bool allCellsEmptyAndNormal() {
    for (int f = 1; f <= 13; ++f)
      for (int k = 1; k <= GridModel::rows(f); ++k) {
        const ResultCell* c = w.grid().cell(f, k);
        if (!c->text().isEmpty() || c->highlighted() || c->font().bold()) return false;
      }
    return true;
  }
  // Emits the timer's signal directly, so a test runs one period without waiting for it.
  static void tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

  ResultGrid& grid() { return w.grid(); }
  // A point of a cell in the grid's coordinates; right = near its right edge.
  QPoint inCell(const char* name, double across = 0.5) {
    // The geometry is moved into the grid's own coordinates. The x is left + across * (width - 1),
    // so a width of 57 with across 0.97 gives left + 54.
    const QRect r = cell(name)->geometry().translated(-grid().pos());
    return QPoint(r.left() + static_cast<int>(across * (r.width() - 1)), r.center().y());
  }
  // The keyboard's cell, or null when the keyboard is elsewhere.
  ResultCell* focusedCell() {
    // Scans every cell, because the keyboard can rest on any of them.
    for (int f = 1; f <= 13; ++f)
      for (int k = 1; k <= GridModel::rows(f); ++k)
        if (grid().cell(f, k)->hasFocus()) return grid().cell(f, k);
    return nullptr;
  }
  QString focusedName() {
    ResultCell* c = focusedCell();
    return c ? c->objectName() : QStringLiteral("(none)");
  }
  // Sends the key to whichever widget holds the focus, so arrow keys follow the grid's moving
  // focus.
  void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
  }
};

// Letters, the minus and the space are refused, and Backspace, Return, Enter and the Ctrl
// shortcuts leave "12," as it was. Home followed by Delete still edits, and typing over a full
// selection replaces it.
TEST_F(MainWindowTest, KeyFilterLetsOnlyDigitsAndSeparatorsThrough) {
  type(QStringLiteral("1a- 2,"));
  EXPECT_EQ(load()->text(), "12,");
  for (auto key : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(load(), key);
  for (auto key : {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z})
    QTest::keyClick(load(), key, Qt::ControlModifier);
  EXPECT_EQ(load()->text(), "12,");
  QTest::keyClicks(load(), QStringLiteral(".5678"));
  // "12," leaves room for three more characters, so ".5678" adds only ".56".
  EXPECT_EQ(load()->text(), "12,.56");  // a seventh character is refused
  QTest::keyClick(load(), Qt::Key_Home);
  QTest::keyClick(load(), Qt::Key_Delete);
  EXPECT_EQ(load()->text(), "2,.56");
  load()->selectAll();
  QTest::keyClicks(load(), QStringLiteral("9"));
  EXPECT_EQ(load()->text(), "9");
}

// The list stays disabled and empty until the load has text. Removing the load's only character
// disables the list again, but the list keeps showing the item picked.
TEST_F(MainWindowTest, ListIsEnabledWhileTheLoadHasText) {
  EXPECT_FALSE(reps()->isEnabled());
  EXPECT_EQ(reps()->currentIndex(), -1);
  type(QStringLiteral("8"));
  EXPECT_TRUE(reps()->isEnabled());
  pick(3);
  QTest::keyClick(load(), Qt::Key_Home);
  QTest::keyClick(load(), Qt::Key_Delete);
  EXPECT_FALSE(reps()->isEnabled());
  EXPECT_EQ(reps()->currentText(), "3");  // a disabled list still shows its item
}

// The drop-down, built at its first opening, shows the counts in the list's
// own font, and a pick through it or through the closed list's keys counts.
TEST_F(MainWindowTest, TheDropDownShowsTheCountsInTheListsFont) {
  type(QStringLiteral("100"));
  QComboBox* list = reps();
  ASSERT_TRUE(list->font().bold());
  // Down on the closed list selects the first count, and that counts as a pick: the first cell is
  // filled.
  QTest::keyClick(list, Qt::Key_Down);  // closed list: the first count
  EXPECT_EQ(list->currentText(), "1");
  EXPECT_FALSE(cell("Rst1A")->text().isEmpty());
  pick(5);
  EXPECT_EQ(list->view()->font(), list->font());
  // The list offers 19 counts.
  EXPECT_EQ(list->view()->model()->rowCount(), 19);
  EXPECT_EQ(list->currentText(), "5");
}

// 100 kg with 5 reps. In formulas 1, 11 and 13 the row of the performed count (E, the fifth) is
// highlighted, bold and red, while the other cells stay normal. The final loop compares every cell
// with the session's engine grid.
TEST_F(MainWindowTest, PickShowsTheEnginesTextsAndHighlights) {
  ImageButton* graph = find<ImageButton>("Graphique");
  EXPECT_FALSE(graph->isEnabled());
  type(QStringLiteral("100"));
  pick(5);
  EXPECT_EQ(cell("Rst1A")->text(), "112,511");
  EXPECT_EQ(cell("Rst8A")->text(), "110,66");
  EXPECT_EQ(cell("Rst11S")->text(), "71,963");
  EXPECT_EQ(cell("Rst13O")->text(), "75,876");
  for (const char* name : {"Rst1E", "Rst11E", "Rst13E"}) {
    EXPECT_TRUE(cell(name)->highlighted()) << name;
    EXPECT_TRUE(cell(name)->font().bold()) << name;
    EXPECT_EQ(cell(name)->textColour().rgb(), kRed) << name;
  }
  EXPECT_FALSE(cell("Rst1A")->font().bold());
  EXPECT_EQ(find<QLabel>("Label27")->text(),
            "Tableau des estimations mathématiques du Maxi Théorique (11 formules en application)");
  EXPECT_FALSE(find<QWidget>("Picture1")->isVisible());
  EXPECT_TRUE(graph->isEnabled());
  EXPECT_TRUE(messages.empty());
  // The texts of the cells are the engine's.
  for (int f = 1; f <= 13; ++f)
    for (int k = 1; k <= GridModel::rows(f); ++k)
      ASSERT_EQ(w.cellText(f, k).toStdString(), w.session().grid().cell(f, k).text);
}

// The refused 500.5 becomes 500, one message explains the cap, and no results are shown. The list
// stays enabled on "3", and the next pick computes from 500: 500 * 1.066 gives 533.
TEST_F(MainWindowTest, LoadAboveTheCapIsReplacedAndExplained) {
  type(QStringLiteral("500.5"));
  pick(3);
  EXPECT_EQ(load()->text(), "500");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Nananananan !!");
  EXPECT_EQ(messages[0].prompt,
            "Limite de poids dépassée\r\n500 Kg est la masse limite imposée par le logiciel.");
  EXPECT_TRUE(allCellsEmptyAndNormal());
  EXPECT_TRUE(reps()->isEnabled());
  EXPECT_EQ(reps()->currentText(), "3");
  pick(2);
  EXPECT_EQ(cell("Rst2A")->text(), "533");  // 500 * 1.066
}

// After the pick the field shows "1,2,3", points turned into commas. The corrected "12.5" picked
// with 3 reps shows "12,5" in row C, the row of the performed count, which holds the load itself.
TEST_F(MainWindowTest, LoadThatIsNoNumberComputesNothingAndExplains) {
  type(QStringLiteral("1.2.3"));
  pick(4);
  EXPECT_EQ(load()->text(), "1,2,3");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Poids non valide");
  EXPECT_TRUE(allCellsEmptyAndNormal());
  // The program goes on: a corrected load computes.
  load()->selectAll();
  QTest::keyClicks(load(), QStringLiteral("12.5"));
  pick(3);
  EXPECT_EQ(load()->text(), "12,5");
  EXPECT_EQ(cell("Rst2C")->text(), "12,5");
}

// paste() skips the key filter, so the minus sign reaches the field, and the pick must explain the
// negative load instead of computing.
TEST_F(MainWindowTest, PasteBypassesTheKeyFilterAndANegativeLoadIsExplained) {
  QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
  QTest::mouseClick(load(), Qt::LeftButton);
  load()->paste();  // what the context menu's paste does
  EXPECT_EQ(load()->text(), "-5");
  ASSERT_TRUE(reps()->isEnabled());
  pick(2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].prompt.find("négatif"), std::string::npos);
  EXPECT_TRUE(allCellsEmptyAndNormal());
}

// 15 reps shows the overlay. The BDA click flattens the frames, and typing makes the load "1000",
// which empties the grid and disables the graph while the overlay and the flat frames stay. A pick
// of 10 reps computes again and hides the overlay, and the frames stay flat.
TEST_F(MainWindowTest, LoadChangeEmptiesTheGridButKeepsOverlayAndFrames) {
  type(QStringLiteral("100"));
  pick(15);
  QWidget* overlay = find<QWidget>("Picture1");
  EXPECT_TRUE(overlay->isVisible());
  QTest::mouseClick(find<ImageButton>("BDA"), Qt::LeftButton);
  type(QStringLiteral("0"));
  EXPECT_TRUE(allCellsEmptyAndNormal());
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_FALSE(find<ImageButton>("Graphique")->isEnabled());
  EXPECT_FALSE(cell("Rst13O")->sunken());
  load()->selectAll();
  QTest::keyClicks(load(), QStringLiteral("100"));
  pick(10);
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_FALSE(cell("Rst5C")->sunken());
}

// A click on the disabled button emits nothing and leaves its released face showing; after a
// computation enables it, one click emits once.
TEST_F(MainWindowTest, DisabledGraphButtonIgnoresTheMouse) {
  QSignalSpy spy(&w, &MainWindow::graphRequested);
  ImageButton* graph = find<ImageButton>("Graphique");
  QTest::mouseClick(graph, Qt::LeftButton);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(TestAccess::releasedFace(*graph)->isVisible());
  type(QStringLiteral("60"));
  pick(1);
  QTest::mouseClick(graph, Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
}

// The comparisons are by identity. The overlay starts on its own copy of picture A, with the same
// lines, then each tick alternates A, B, A.
TEST_F(MainWindowTest, OverlayPicturesSwitchByIdentityOnEveryTick) {
  auto* overlay = find<WarningOverlay>("Picture1");
  QTimer* timer = find<QTimer>("Timer2");
  EXPECT_EQ(timer->interval(), 8000);
  EXPECT_TRUE(timer->isActive());
  const PictureRef a = overlay->pictureA()->picture();
  const PictureRef b = overlay->pictureB()->picture();
  EXPECT_NE(overlay->picture(), a);  // its own copy of A
  EXPECT_EQ(overlay->picture()->lines, a->lines);
  tick(timer);
  EXPECT_EQ(overlay->picture(), a);  // 8 s: A again, no visible change
  tick(timer);
  EXPECT_EQ(overlay->picture(), b);  // 16 s
  tick(timer);
  EXPECT_EQ(overlay->picture(), a);  // 24 s
  EXPECT_EQ(b->lines.front(), "WARNING");
}

// The first tick shows the attention colour and the second the white base. After a third tick,
// typing after a focus change keeps the timer running; only the mouse click stops it and leaves
// the base white.
TEST_F(MainWindowTest, LoadFieldBlinksUntilItsFirstClick) {
  QTimer* blink = find<QTimer>("Timer1");
  EXPECT_EQ(blink->interval(), 500);
  const QRgb attention = qRgb(177, 186, 209);
  tick(blink);
  EXPECT_EQ(load()->palette().color(QPalette::Base).rgb(), attention);
  tick(blink);
  EXPECT_EQ(load()->palette().color(QPalette::Base).rgb(), qRgb(255, 255, 255));
  tick(blink);
  load()->setFocus();  // tabbing in and typing does not stop it
  QTest::keyClicks(load(), QStringLiteral("5"));
  EXPECT_TRUE(blink->isActive());
  QTest::mouseClick(load(), Qt::LeftButton);
  EXPECT_FALSE(blink->isActive());
  EXPECT_EQ(load()->palette().color(QPalette::Base).rgb(), qRgb(255, 255, 255));
}

// The hit test at the centre of each second line returns its first line, so the first line covers
// the second and receives the click. That click fills the information text and marks both lines
// bold and red.
TEST_F(MainWindowTest, ClickOnASecondLineReachesItsFirstLine) {
  struct Case {
    const char* second;
    const char* first;
    const char* infoStart;
  };
  for (const Case& c : {Case{"Label37", "Label24", "Coefficients spécifiques"},
                        Case{"Label16", "Label17", "National Strength"},
                        Case{"Label42", "Label41", "Coach en ligne"}}) {
    QLabel* second = find<QLabel>(c.second);
    const QPoint at = second->geometry().center();
    QWidget* hit = w.client()->childAt(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->objectName(), c.first);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(w.client(), at));
    EXPECT_TRUE(find<QLabel>("Infos")->text().startsWith(QString::fromUtf8(c.infoStart)));
    // The cast gives the initializer list a single element type.
    for (QWidget* l : {find<QWidget>(c.first), static_cast<QWidget*>(second)}) {
      EXPECT_TRUE(l->font().bold()) << c.first;
      EXPECT_EQ(l->palette().color(QPalette::WindowText).rgb(), kRed);
    }
  }
  // Only the last clicked column stays marked.
  EXPECT_FALSE(find<QWidget>("Label24")->font().bold());
  // Marks from the earlier clicks are cleared, so only the last column stays marked.
  EXPECT_FALSE(find<QLabel>("Label16")->font().bold());
  EXPECT_FALSE(find<QWidget>("Label13")->font().bold());
}

// The information text keeps a blank line between paragraphs, and a later computation leaves it
// unchanged.
TEST_F(MainWindowTest, InfoTextKeepsItsParagraphs) {
  QTest::mouseClick(find<QWidget>("Label14"), Qt::LeftButton);
  const QString text = find<QLabel>("Infos")->text();
  EXPECT_TRUE(text.contains(QStringLiteral("répétitions.\n\nCette formule")));
  type(QStringLiteral("100"));
  pick(2);
  EXPECT_EQ(find<QLabel>("Infos")->text(), text);  // a computation leaves it
}

// The tag goes from "1" with sunken frames to "0" with flat ones, and back again, whatever mouse
// button is used.
TEST_F(MainWindowTest, FrameSwitchTogglesAllCellsWithAnyButton) {
  ImageButton* bda = find<ImageButton>("BDA");
  EXPECT_EQ(bda->property("tag").toString(), "1");
  QTest::mouseClick(bda, Qt::RightButton);
  EXPECT_EQ(bda->property("tag").toString(), "0");
  for (const char* name : {"Rst1A", "Rst11S", "Rst13O", "Rst8J"})
    EXPECT_FALSE(cell(name)->sunken());
  QTest::mouseClick(bda, Qt::LeftButton);
  EXPECT_EQ(bda->property("tag").toString(), "1");
  for (const char* name : {"Rst1A", "Rst11S", "Rst13O", "Rst8J"}) EXPECT_TRUE(cell(name)->sunken());
}

// Pressing with the right button hides the released face. Releasing far outside the button still
// emits quitRequested once and shows that face again.
TEST_F(MainWindowTest, QuitPressedThenReleasedOutsideEndsOnce) {
  QSignalSpy spy(&w, &MainWindow::quitRequested);
  ImageButton* quit = find<ImageButton>("Quitter");
  QTest::mousePress(quit, Qt::RightButton);
  EXPECT_FALSE(TestAccess::releasedFace(*quit)->isVisible());
  QTest::mouseRelease(quit, Qt::RightButton, {}, QPoint(-200, 300));
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(TestAccess::releasedFace(*quit)->isVisible());
}

// The emblem and the BDA button sit above the strip, so a press there does not drag. The window's
// expected move equals the pointer's travel, which means this test relies on px(300) being 20 and
// px(-150) being -10.
TEST_F(MainWindowTest, TitleBandDragsTheWindowExceptOverTheEmblemAndButtons) {
  QWidget* strip = find<QWidget>("Privee01");
  EXPECT_NE(w.client()->childAt(px(400), px(400)), strip);  // the emblem
  EXPECT_NE(w.client()->childAt(find<QWidget>("BDA")->geometry().center()), strip);
  const QPoint start = w.pos();
  const QPoint grab(300, 20);
  QTest::mousePress(strip, Qt::LeftButton, {}, grab);
  const QPointF to = grab + QPoint(px(300), px(-150));
  QMouseEvent move(QEvent::MouseMove, to, strip->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(strip, &move);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, to.toPoint());
  EXPECT_EQ(w.pos(), start + QPoint(20, -10));
}

// Positions are checked through twRect and px against the design's twip values. The keyboard
// starts on the first cell, and the grid's editor is read-only.
TEST_F(MainWindowTest, LayoutFollowsTheDesign) {
  EXPECT_EQ(w.client()->size(), QSize(858, 532));
  EXPECT_EQ(cell("Rst11A")->geometry(), twRect(960, 1560, 855, 255));
  EXPECT_EQ(cell("Rst13O")->geometry(), twRect(11880, 5760, 855, 270));
  EXPECT_EQ(find<QLabel>("Label32")->y(), px(5790));
  EXPECT_EQ(find<QWidget>("Privee01")->geometry(), twRect(840, 0, 11895, 855));
  EXPECT_TRUE(cell("Rst1A")->hasFocus());
  EXPECT_TRUE(w.grid().editor()->isReadOnly());
  // Every caption fits its box.
  for (QLabel* l : w.findChildren<QLabel*>()) {
    // Word-wrapped labels are skipped, since their width does not limit a single line.
    if (l->text().isEmpty() || l->wordWrap()) continue;
    const int needed = l->fontMetrics().horizontalAdvance(l->text());
    EXPECT_LE(needed, l->width()) << l->objectName().toStdString();
  }
  for (Caption* l : w.findChildren<Caption*>())
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
        << l->objectName().toStdString();
}

// --- The result cells: selection, copy, keyboard, screen readers ---------------

TEST_F(MainWindowTest, MouseSelectsInAnyCellAndCtrlCCopies) {
  type(QStringLiteral("100"));
  pick(5);
  const QString text = cell("Rst2B")->text();  // a painted cell: the editor is in Rst1A
  ASSERT_TRUE(text.contains(QLatin1Char(',')));
  // Drag from the right edge to the left of the comma.
  QTest::mousePress(&grid(), Qt::LeftButton, {}, inCell("Rst2B", 0.97));
  QTest::mouseMove(&grid(), inCell("Rst2B", 0.05));
  QTest::mouseRelease(&grid(), Qt::LeftButton, {}, inCell("Rst2B", 0.05));
  EXPECT_EQ(focusedName(), "Rst2B");
  QLineEdit* editor = grid().editor();
  EXPECT_EQ(editor->selectedText(), text);
  // A shorter drag selects the end of the number.
  QTest::mousePress(&grid(), Qt::LeftButton, {}, inCell("Rst3B", 0.97));
  QTest::mouseMove(&grid(), inCell("Rst3B", 0.8));
  QTest::mouseRelease(&grid(), Qt::LeftButton, {}, inCell("Rst3B", 0.8));
  const QString part = editor->selectedText();
  EXPECT_FALSE(part.isEmpty());
  EXPECT_TRUE(cell("Rst3B")->text().endsWith(part));
  EXPECT_LT(part.size(), cell("Rst3B")->text().size());
  // The clipboard is cleared first, so any text found afterwards must come from Ctrl+C.
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), part);
  // Read-only: typing, deleting and pasting change nothing.
  QTest::keyClicks(editor, QStringLiteral("9"));
  key(Qt::Key_Backspace);
  key(Qt::Key_V, Qt::ControlModifier);
  // The cell must still hold the engine's text for formula 3, row 2 (Rst3B), and the editor must
  // show that same text.
  EXPECT_EQ(cell("Rst3B")->text().toStdString(), w.session().grid().cell(3, 2).text);
  EXPECT_EQ(editor->text(), cell("Rst3B")->text());
}

TEST_F(MainWindowTest, DoubleClickSelectsTheWholeNumber) {
  type(QStringLiteral("100"));
  pick(5);
  for (const char* name : {"Rst1A", "Rst7C", "Rst13O", "Rst11C"}) {
    const QString text = cell(name)->text();
    ASSERT_TRUE(text.contains(QLatin1Char(','))) << name;
    // The double click lands on the decimals; the whole text, integer part and comma included,
    // must end up selected.
    QTest::mouseDClick(&grid(), Qt::LeftButton, {}, inCell(name, 0.9));  // on the decimals
    EXPECT_EQ(focusedName(), name);
    EXPECT_EQ(grid().editor()->selectedText(), text) << name;
  }
}

TEST_F(MainWindowTest, RightClickOnACellOffersItsMenu) {
  type(QStringLiteral("100"));
  pick(5);
  // Press, context-menu event and release are sent in the order of a real right click. The cell
  // becomes current, and the menu belongs to the grid's editor.
  QTest::mousePress(&grid(), Qt::RightButton, {}, inCell("Rst4D"));
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, inCell("Rst4D"),
                              grid().mapToGlobal(inCell("Rst4D")));
  QApplication::sendEvent(&grid(), &menuEvent);
  QTest::mouseRelease(&grid(), Qt::RightButton, {}, inCell("Rst4D"));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(grid().current(), cell("Rst4D"));
  EXPECT_EQ(menu->parentWidget(), grid().editor());
  // The menu is closed so it does not stay as the application's active popup.
  menu->close();
}

// Steps whose target equals the current cell show the edges where a key stops. Left from column 1
// reaches column 11, which sits at its left on screen. With 12 reps, Right from 11A jumps to 13A
// over the covered columns.
TEST_F(MainWindowTest, ArrowKeysMoveFromCellToCellAndSkipTheOverlay) {
  struct Step {
    Qt::Key key;
    const char* to;
  };
  struct Path {
    int reps;  // 5: no overlay; 12: the overlay covers formulas 1-10 and 12, rows A-J
    const char* from;
    std::vector<Step> steps;
  };
  const std::vector<Path> paths = {
      {5,
       "Rst1A",
       {{Qt::Key_Right, "Rst2A"},
        {Qt::Key_Down, "Rst2B"},
        {Qt::Key_Left, "Rst1B"},
        {Qt::Key_Left, "Rst11B"},
        {Qt::Key_Left, "Rst11B"},
        {Qt::Key_Up, "Rst11A"},
        {Qt::Key_Up, "Rst11A"}}},
      // Screen order: ... 9, 10, 8, 12, 13.
      {5,
       "Rst7C",
       {{Qt::Key_Right, "Rst9C"},
        {Qt::Key_Right, "Rst10C"},
        {Qt::Key_Right, "Rst8C"},
        {Qt::Key_Right, "Rst12C"},
        {Qt::Key_Right, "Rst13C"},
        {Qt::Key_Right, "Rst13C"}}},
      // Rows beyond J exist in columns 11 and 13 only; beyond O in column 11 only.
      {5,
       "Rst1J",
       {{Qt::Key_Down, "Rst1J"},
        {Qt::Key_Left, "Rst11J"},
        {Qt::Key_Down, "Rst11K"},
        {Qt::Key_Right, "Rst13K"},
        {Qt::Key_Down, "Rst13L"}}},
      {5,
       "Rst13O",
       {{Qt::Key_Down, "Rst13O"},
        {Qt::Key_Left, "Rst11O"},
        {Qt::Key_Down, "Rst11P"},
        {Qt::Key_Right, "Rst11P"}}},
      {12,
       "Rst11A",
       {{Qt::Key_Right, "Rst13A"},
        {Qt::Key_Down, "Rst13B"},
        {Qt::Key_Left, "Rst11B"},
        {Qt::Key_Right, "Rst13B"}}},
      {12,
       "Rst13J",
       {{Qt::Key_Left, "Rst11J"}, {Qt::Key_Down, "Rst11K"}, {Qt::Key_Right, "Rst13K"}}},
  };
  type(QStringLiteral("100"));
  int reps = 0;
  for (const Path& path : paths) {
    // The count is picked only when a path needs a different one; the assignment inside the call
    // records it, and reps starts at 0 so the first path always picks.
    if (path.reps != reps) pick(reps = path.reps);
    cell(path.from)->setFocus();
    for (const Step& s : path.steps) {
      const QString before = focusedName();
      key(s.key);
      EXPECT_EQ(focusedName(), s.to) << path.from << " -> " << s.to;
      // The cell reached has its number selected, ready to copy.
      if (before != s.to) {
        EXPECT_EQ(grid().editor()->selectedText(), cell(s.to)->text()) << s.to;
      }
    }
  }
  // A cell under the overlay is never reached, whatever the key.
  EXPECT_TRUE(cell("Rst1A")->covered());
  EXPECT_FALSE(cell("Rst13A")->covered());
}

// Tab leaves the grid for the load field, and Backtab returns to the same cell with its number
// selected. The i > 0 guard keeps the very first Tab, which lands on the load field, from ending
// the cycle, and the 60 presses bound the loop.
TEST_F(MainWindowTest, GridIsOneTabStop) {
  type(QStringLiteral("100"));
  pick(5);
  cell("Rst1A")->setFocus();
  key(Qt::Key_Right);
  key(Qt::Key_Down);
  ASSERT_EQ(focusedName(), "Rst2B");
  key(Qt::Key_Tab);
  EXPECT_EQ(focusedCell(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), load());
  key(Qt::Key_Backtab);
  EXPECT_EQ(focusedName(), "Rst2B");  // back where the keyboard left the grid
  EXPECT_EQ(grid().editor()->selectedText(), cell("Rst2B")->text());
  // Once round the window's Tab cycle, the grid is met once.
  int inGrid = 0;
  for (int i = 0; i < 60; ++i) {
    key(Qt::Key_Tab);
    if (focusedCell()) ++inGrid;
    if (QApplication::focusWidget() == load() && i > 0) break;
  }
  EXPECT_EQ(inGrid, 1);
  // When the overlay hides the keyboard's cell, the keyboard enters beside it.
  cell("Rst2C")->setFocus();
  load()->setFocus();
  pick(12);
  load()->setFocus();
  key(Qt::Key_Backtab);
  EXPECT_EQ(focusedName(), "Rst11C");
}

TEST_F(MainWindowTest, TheKeyboardsCellShowsAMark) {
  type(QStringLiteral("100"));
  pick(5);
  cell("Rst2C")->setFocus();
  const QRect r = cell("Rst2C")->geometry();
  // The same rectangle is grabbed with and without focus on the cell, and the two images must
  // differ.
  const QImage focused = w.client()->grab(r).toImage();
  load()->setFocus();
  const QImage unfocused = w.client()->grab(r).toImage();
  EXPECT_NE(focused, unfocused);
}

// The text stands still when the editor enters a cell: the grid paints each
// cell as the editor draws it, in either weight and either frame.
TEST_F(MainWindowTest, ACellLooksTheSameWithOrWithoutTheEditor) {
  type(QStringLiteral("100"));
  pick(5);
  load()->setFocus();  // the editor without focus shows no mark and no caret
  // For each frame style, a grab taken while another cell is current (so this one is painted) is
  // compared pixel for pixel with a grab taken while this cell is current.
  for (bool sunken : {true, false}) {
    grid().setSunken(sunken);
    for (const char* name : {"Rst2C", "Rst2E", "Rst13O", "Rst11S", "Rst7E"}) {
      const QRect r = cell(name)->geometry();
      grid().setCurrent(cell("Rst1A"), false);
      const QImage painted = w.client()->grab(r).toImage();
      grid().setCurrent(cell(name), false);
      // The selection is removed so its highlight does not make the edited image differ.
      grid().editor()->deselect();
      const QImage edited = w.client()->grab(r).toImage();
      EXPECT_EQ(painted, edited) << name << (sunken ? " sunken" : " flat");
    }
  }
}

TEST_F(MainWindowTest, HighlightedCellsArePaintedRedAndBold) {
  type(QStringLiteral("100"));
  pick(5);
  load()->setFocus();
  // Counts pixels that are strongly red (red above 200, green and blue below 90) in the cell's
  // grab; the focus was moved to the load field first, so no keyboard mark enters the image.
  auto redPixels = [this](const char* name) {
    const QImage img = w.client()->grab(cell(name)->geometry()).toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++n;
      }
    return n;
  };
  EXPECT_GT(redPixels("Rst2E"), 10);  // the row of the count
  EXPECT_GT(redPixels("Rst13E"), 10);
  EXPECT_EQ(redPixels("Rst2D"), 0);
  EXPECT_EQ(redPixels("Rst13F"), 0);
}

TEST_F(MainWindowTest, TheTextPointerShowsOverTheCellsOnly) {
  // The pointer the user sees at a point of the grid, once moved there.
  const auto pointerAt = [this](QPoint inGrid) {
    const QPoint at = grid().mapTo(&w, inGrid);
    QTest::mouseMove(&w, at);
    QWidget* under = w.childAt(at);
    return under ? under->cursor().shape() : Qt::BlankCursor;
  };
  const QRect above = cell("Rst2B")->geometry().translated(-grid().pos());
  // Two pixels below a cell's bottom edge falls between rows, which the ASSERT confirms.
  const QPoint gap(above.center().x(), above.bottom() + 2);  // between two rows
  ASSERT_EQ(grid().cellAt(gap), nullptr);
  EXPECT_EQ(pointerAt(inCell("Rst2B")), Qt::IBeamCursor);
  EXPECT_EQ(pointerAt(gap), w.client()->cursor().shape());
  EXPECT_EQ(pointerAt(inCell("Rst3B")), Qt::IBeamCursor);
}

TEST_F(MainWindowTest, APickRepaintsOnlyTheCellsItChanges) {
  struct PaintCount : QObject {
    int paints = 0;
    // Counts Paint events on the grid itself and returns false, so painting still happens.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  type(QStringLiteral("100"));
  pick(5);
  // Settling before the filter is installed keeps repaints from the first pick out of the count.
  test::settle();
  grid().installEventFilter(&counter);
  pick(5);  // the same count again: no cell changes
  test::settle();
  EXPECT_EQ(counter.paints, 0);
  pick(6);
  test::settle();
  EXPECT_GT(counter.paints, 0);
}

// The table is found from the window. It has 144 cell children, each read-only and named. A name
// reads column, row, then value in kg, or "vide" once the grid is emptied. Row index 4 is "5
// reps".
TEST_F(MainWindowTest, ScreenReadersReadEachCellByColumnAndRow) {
  type(QStringLiteral("100"));
  pick(5);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
  ASSERT_NE(window, nullptr);
  // The table is reached from the window.
  QAccessibleInterface* table = nullptr;
  // A stack: popping from the back makes the search depth-first; it ends at the first node with
  // the Table role.
  std::vector<QAccessibleInterface*> todo = {window};
  while (!todo.empty() && !table) {
    QAccessibleInterface* i = todo.back();
    todo.pop_back();
    if (i->role() == QAccessible::Table) table = i;
    for (int c = 0; c < i->childCount(); ++c)
      if (QAccessibleInterface* child = i->child(c)) todo.push_back(child);
  }
  ASSERT_NE(table, nullptr);
  int cells = 0;
  for (int c = 0; c < table->childCount(); ++c) {
    QAccessibleInterface* i = table->child(c);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->parent(), table);
    EXPECT_EQ(table->indexOfChild(i), c);
    // Children that are not cells, such as headers, are skipped, so only cells are counted.
    if (i->role() != QAccessible::Cell) continue;
    ++cells;
    EXPECT_TRUE(i->state().readOnly);
    EXPECT_FALSE(i->text(QAccessible::Name).isEmpty());
  }
  EXPECT_EQ(cells, 144);

  struct Case {
    const char* cell;
    const char* name;
    const char* description;
    const char* column;
    const char* row;
  };
  for (const Case& c :
       {Case{"Rst11A", "Séries Longues, maxi théorique, 111,338 kg", "", "Séries Longues",
             "maxi théorique"},
        Case{"Rst2E", "EPLEY, 5 reps, 100 kg", "ligne des répétitions effectuées", "EPLEY",
             "5 reps"},
        Case{"Rst1B", "BRYZCKI, 2 reps, 109,383 kg", "", "BRYZCKI", "2 reps"},
        Case{"Rst9E", "M et R - H, 5 reps, 100 kg", "ligne des répétitions effectuées",
             "M et R - H", "5 reps"},
        Case{"Rst13O", "Coach en ligne, 15 reps, 75,876 kg", "", "Coach en ligne", "15 reps"},
        Case{"Rst11S", "Séries Longues, 19 reps, 71,963 kg", "", "Séries Longues", "19 reps"}}) {
    SCOPED_TRACE(c.cell);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(cell(c.cell));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->parent(), table);
    EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(i->text(QAccessible::Value), cell(c.cell)->text());
    EXPECT_EQ(i->text(QAccessible::Description), QString::fromUtf8(c.description));
    // The table knows it by row and column, and gives it its headers.
    ASSERT_NE(i->tableCellInterface(), nullptr);
    const int row = i->tableCellInterface()->rowIndex();
    const int column = i->tableCellInterface()->columnIndex();
    EXPECT_EQ(table->tableInterface()->cellAt(row, column), i);
    const auto columnHeaders = i->tableCellInterface()->columnHeaderCells();
    const auto rowHeaders = i->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(columnHeaders.size(), 1);
    ASSERT_EQ(rowHeaders.size(), 1);
    EXPECT_EQ(columnHeaders[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name), QString::fromUtf8(c.column));
    EXPECT_EQ(rowHeaders[0]->role(), QAccessible::RowHeader);
    EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), QString::fromUtf8(c.row));
  }
  EXPECT_EQ(table->tableInterface()->columnDescription(0), QStringLiteral("Séries Longues"));
  EXPECT_EQ(table->tableInterface()->rowDescription(4), QStringLiteral("5 reps"));

  // The cell reached has the focus; the editor that moves is not in the table.
  cell("Rst2E")->setFocus();
  QAccessibleInterface* focused = table->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->object(), cell("Rst2E"));
  EXPECT_TRUE(focused->state().focused);
  EXPECT_EQ(table->indexOfChild(QAccessible::queryAccessibleInterface(grid().editor())), -1);
  EXPECT_EQ(table->childCount(), 144);
  // An empty cell says so.
  load()->setText(QStringLiteral("99"));
  EXPECT_EQ(focused->text(QAccessible::Name), "EPLEY, 5 reps, vide");
}

// Name and description together read the overlay's whole picture. A cell under the overlay is
// invisible to screen readers, while the uncovered column stays visible. Two ticks bring picture
// B, whose first line becomes the name.
TEST_F(MainWindowTest, ScreenReadersReadTheOverlayAndSkipWhatItHides) {
  auto* overlay = find<WarningOverlay>("Picture1");
  type(QStringLiteral("100"));
  pick(12);
  ASSERT_TRUE(overlay->isVisible());
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(overlay);
  ASSERT_NE(i, nullptr);
  EXPECT_FALSE(i->state().invisible);
  const QString all =
      i->text(QAccessible::Name) + QLatin1Char(' ') + i->text(QAccessible::Description);
  EXPECT_EQ(all, overlay->picture()->lines.join(QLatin1Char(' ')));
  EXPECT_TRUE(all.contains(QStringLiteral("CES CALCULS RESTENT APPROXIAMTIFS")));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(cell("Rst1A"))->state().invisible);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(cell("Rst11A"))->state().invisible);
  // Its text follows the picture shown.
  QTimer* timer = find<QTimer>("Timer2");
  tick(timer);
  tick(timer);
  EXPECT_EQ(i->text(QAccessible::Name), "WARNING");
}

}  // namespace
