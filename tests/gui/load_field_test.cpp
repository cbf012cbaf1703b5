// The load field's filter on composed and pasted input, and which clicks end
// its blink.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/main/main_window.h"

using namespace trix;

namespace {

// The fixture shows the main window, records its messages instead of showing them, and finds the
// load field and its blink timer by object name; every test stops early if either is missing.
struct LoadFieldFixture : ::testing::Test {
  MainWindow w;
  QLineEdit* load = nullptr;
  QTimer* blink = nullptr;
  // Each message the window would have shown, in order, so a test can count them and read their
  // prompts.
  std::vector<Message> messages;

  void SetUp() override {
    // Set before show, so any message the window raises from then on lands in messages rather than
    // in a box that waits for a user.
    w.setMessagePresenter([this](QWidget*, const Message& m) { messages.push_back(m); });
    w.show();
    // A failed ASSERT in SetUp ends the test before its body runs, so no click or key is sent to a
    // window that is not exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    load = w.findChild<QLineEdit*>(QStringLiteral("T1"));
    blink = w.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(load && blink);
  }
  // Replacement offsets count from the caret, as QInputMethodEvent defines them: replaceFrom -1
  // with replaceLength 1 asks the commit to take the place of the character just before the caret.
  void compose(const QString& preedit, const QString& commit, int replaceFrom = 0,
               int replaceLength = 0) {
    // No attributes: the event carries only the preedit text, with no caret or format information.
    QInputMethodEvent e(preedit, {});
    e.setCommitString(commit, replaceFrom, replaceLength);
    // sendEvent delivers at once, so the caller can read the field's text on the next line.
    QApplication::sendEvent(load, &e);
  }
};

// The cases show that a commit is judged as a whole. Only digits, comma and point pass, so "3a"
// leaves "12" rather than "123". A commit that would replace text is refused even when it brings a
// digit. The sixth character is the last one kept.
TEST_F(LoadFieldFixture, ComposedTextBringsOnlyDigitsCommaAndPoint) {
  struct Case {
    const char* what;
    const char* start;
    const char* commit;
    int replaceFrom, replaceLength;
    const char* expected;
  };
  const Case cases[] = {
      {"a composed digit", "12", "5", 0, 0, "125"},
      {"a composed comma", "12", ",", 0, 0, "12,"},
      {"a composed point", "12", ".", 0, 0, "12."},
      {"dead key acute + e", "12", "é", 0, 0, "12"},
      {"dead key circumflex + space", "12", "^", 0, 0, "12"},
      {"digits with a letter", "12", "3a", 0, 0, "12"},
      {"a digit of another script", "12", "\xd9\xa3", 0, 0, "12"},  // U+0663
      {"a full-width digit", "12", "\xef\xbc\x93", 0, 0, "12"},     // U+FF13
      {"a space", "12", " ", 0, 0, "12"},
      {"a commit replacing the last digit", "12", "9", -1, 1, "12"},
      {"a commit removing the last digit", "12", "", -1, 1, "12"},
      {"a seventh character", "123456", "7", 0, 0, "123456"},
  };
  // Each case sets its own start text, so no case depends on what an earlier one left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load->setText(QString::fromUtf8(c.start));
    load->setFocus();
    // The caret goes to the end with nothing selected, so a plain commit appends and a replaceFrom
    // of -1 reaches the last character.
    load->end(false);
    compose(QString(), QString::fromUtf8(c.commit), c.replaceFrom, c.replaceLength);
    EXPECT_EQ(load->text(), QString::fromUtf8(c.expected));
  }
}

// A dead key sends no text, its preedit accent is only shown while composing, and the composed "é"
// is refused. The final "85" shows that the caret is still after the 8 once the refused
// composition ends.
TEST_F(LoadFieldFixture, AComposingDeadKeyThenARefusedCommitLeaveTheText) {
  load->setText(QStringLiteral("8"));
  load->setFocus();
  load->end(false);
  // Press and release are both sent, as a real dead key produces both.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent deadKey(type, Qt::Key_Dead_Acute, Qt::NoModifier);  // brings nothing itself
    QApplication::sendEvent(load, &deadKey);
  }
  // text() excludes the preedit, so the shown accent must not appear in the field's value.
  compose(QString(QChar(0x00B4)), QString());  // shown while composing
  EXPECT_EQ(load->text(), "8");
  compose(QString(), QString::fromUtf8("é"));
  EXPECT_EQ(load->text(), "8");
  QTest::keyClicks(load, QStringLiteral("5"));  // typing goes on where it was
  EXPECT_EQ(load->text(), "85");
}

// The ways a text reaches the field other than typing, each through the
// field's own handling: its context menu's paste, the keyboard's paste that
// the key filter lets through, a drop, an assistive tool, and the middle
// click where the platform has a selection.
struct Way {
  // Used in the trace label of every case run through this way.
  const char* what;
  // Each test that loops over the ways uses the false return to skip the rest of its cases for
  // that way only.
  std::function<bool(QLineEdit*, const QString&)> put;  // false: not on this platform
};

// The centre of the caret's rectangle, in the field's own coordinates; a drop or a middle click
// aimed there puts the text at the caret.
QPoint caretPoint(QLineEdit* field) {
  return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// An entry of the field's own context menu, by its French text.
QAction* contextMenuAction(QLineEdit* field, const QString& text) {
  // Sends a mouse context-menu event at the field's centre, then compares each entry of the popup
  // with the wanted text after cutting the shortcut part at the tab and removing mnemonic
  // ampersands, so "&Coller\tCtrl+V" matches "Coller". The menu is left open for the caller, and
  // the result is null when no popup opened or no entry matched.
  const QPoint at = field->rect().center();
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
  QApplication::sendEvent(field, &e);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu)
    for (QAction* a : menu->actions())
      if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == text) return a;
  return nullptr;
}

// The order matters: the context-menu way comes first, and TextsThatRepeatAPastedLoadShowNoControl
// reaches it as kWays[0].
const Way kWays[] = {
    {"context menu",
     [](QLineEdit* field, const QString& text) {
       // The clipboard is filled before the menu opens, since the menu reads the clipboard to
       // decide whether its paste entry is enabled.
       QGuiApplication::clipboard()->setText(text);
       QAction* paste = contextMenuAction(field, QStringLiteral("Coller"));
       EXPECT_TRUE(paste && paste->isEnabled());
       // The failure has already been recorded. Returning true still lets the case's text check
       // run, instead of skipping the case as if the platform lacked this way.
       if (!paste) return true;
       // This is the popup that contextMenuAction left open; clicking the entry's centre triggers
       // it the way a user would.
       auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
       QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
       return true;
     }},
    {"Shift+Insert",
     [](QLineEdit* field, const QString& text) {
       QGuiApplication::clipboard()->setText(text);
       // Shift+Insert pastes only where the platform binds it to QKeySequence::Paste; elsewhere
       // this way is reported as unavailable.
       if (!QKeySequence::keyBindings(QKeySequence::Paste)
                .contains(QKeySequence(Qt::SHIFT | Qt::Key_Insert)))
         return false;
       QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
       return true;
     }},
    {"drop",
     [](QLineEdit* field, const QString& text) {
       // The data stays alive in this scope for both events, which are delivered synchronously.
       QMimeData data;
       data.setText(text);
       const QPoint at = caretPoint(field);
       // A drag enter comes before the drop, so the field receives the same sequence of events as
       // in a real drag.
       QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
       QApplication::sendEvent(field, &enter);
       QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
       QApplication::sendEvent(field, &drop);
       return true;
     }},
    {"assistive tool",
     [](QLineEdit* field, const QString& text) {
       // Inserts at the caret through the field's accessibility interface, which involves no key
       // events at all.
       QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
       iface->editableTextInterface()->insertText(field->cursorPosition(), text);
       return true;
     }},
    {"middle click",
     [](QLineEdit* field, const QString& text) {
       // Only platforms with a selection clipboard paste on a middle click; elsewhere this way is
       // skipped.
       if (!QGuiApplication::clipboard()->supportsSelection()) return false;
       // The Selection mode fills the primary selection, which is what a middle click pastes.
       QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
       QTest::mouseClick(field, Qt::MiddleButton, {}, caretPoint(field));
       return true;
     }},
};

// Two cases traced: "15" with the caret at 2 and "\t3456\t7" pasted keeps "34567", and only 4
// characters of room remain, so the field holds "153456". "15" with the caret at 1 and "\t0\t"
// pasted gives "105". Letters stay in the field; they are reported only when a count is picked.
TEST_F(LoadFieldFixture, APastedTextLosesItsControlsAndBidirectionalMarks) {
  struct Case {
    const char* what;
    const char* start;
    int caret;
    const char* pasted;
    const char* expected;
  };
  const Case cases[] = {
      {"a tab before the load", "", 0, "\t100", "100"},
      {"a spreadsheet cell's line end", "", 0, "102,5\n", "102,5"},
      {"a carriage return and line feed", "", 0, "80\r\n", "80"},
      {"a line break inside", "", 0, "1\n00", "100"},
      {"other C0 controls, DEL, a C1 control", "", 0,
       "\x01"
       "9\x7f\u0085"
       "0\x1b",
       "90"},
      {"bidirectional marks, override, isolate", "", 0, "\u200e1\u202e2\u2066\u061c", "12"},
      {"inserted at the caret", "15", 1, "\t0\t", "105"},
      // The six characters count what is kept; a longer paste is cut where
      // the room ends.
      {"dropped characters take no room", "", 0, "\t123,45\r\n", "123,45"},
      {"cut where the room ends", "15", 2, "\t3456\t7", "153456"},
      {"a word stays: no number, told at the pick", "", 0, "a b", "a b"},
  };
  // Ways form the outer loop, so the break at an unavailable way skips only that way's cases.
  for (const Way& way : kWays) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.what) + ": " + c.what);
      load->setText(QString::fromUtf8(c.start));
      load->setFocus();
      // setText moves the caret to the end, so the caret is placed after it.
      load->setCursorPosition(c.caret);
      if (!way.put(load, QString::fromUtf8(c.pasted))) break;
      EXPECT_EQ(load->text(), QString::fromUtf8(c.expected));
      // What a screen reader reads of the field, too.
      EXPECT_EQ(QAccessible::queryAccessibleInterface(load)->text(QAccessible::Value),
                QString::fromUtf8(c.expected));
    }
  }
}

// A pick sets up results first. A paste made only of controls must then change neither the text
// nor the grid, so it is not handled as an edit that empties the results.
TEST_F(LoadFieldFixture, ControlsAlonePasteNothingAndLeaveTheResults) {
  auto* list = w.findChild<QComboBox*>(QStringLiteral("C1"));
  load->setText(QStringLiteral("100"));
  list->setCurrentIndex(4);
  // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to stand for
  // the user's pick.
  emit list->activated(4);
  // The test rests on the grid having results before the pastes.
  ASSERT_FALSE(w.cellText(1, 1).isEmpty());
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    load->setFocus();
    load->end(false);
    way.put(load, QStringLiteral("\t\r\n"));
    EXPECT_EQ(load->text(), "100");
  }
  EXPECT_FALSE(w.cellText(1, 1).isEmpty());
}

// What a pasted load brings back to the user: the copied caption and the
// "not a number" box repeat the kept text, on one line.
TEST_F(LoadFieldFixture, TextsThatRepeatAPastedLoadShowNoControl) {
  auto* list = w.findChild<QComboBox*>(QStringLiteral("C1"));
  // Clears the field, pastes through the context menu, then picks the fifth count (index 4) with
  // an explicit activated.
  const auto pasteAndPick = [&](const char* pasted) {
    load->clear();
    load->setFocus();
    kWays[0].put(load, QString::fromUtf8(pasted));
    list->setCurrentIndex(4);
    emit list->activated(4);
  };
  // "\t100\n" keeps "100", and 100 kg with 5 reps gives the same first cell that MainWindowTest
  // expects when these are typed.
  pasteAndPick("\t100\n");
  ASSERT_EQ(w.cellText(1, 1), "112,511");
  // The copied text must begin with the kept load and the count on one line, with no tab or extra
  // line break carried over from the paste.
  QTest::keyClick(load, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("100 kg, 5 reps\n")));

  // The controls and the mark are dropped, which leaves "12a". This is not a number, so exactly
  // one message is expected.
  pasteAndPick("\u202e1\n2a\t");
  ASSERT_EQ(messages.size(), 1u);
  // Only the first line of the prompt is compared; when the prompt has no "\r\n", find gives npos
  // and substr keeps all of it.
  EXPECT_EQ(messages[0].prompt.substr(0, messages[0].prompt.find("\r\n")),
            "« 12a » n'est pas un poids.");
}

// Right and middle clicks must leave both the timer and the attention colour, while a left click
// stops the timer and restores a white base.
TEST_F(LoadFieldFixture, OnlyAPrimaryClickEndsTheBlink) {
  const QRgb attention = qRgb(177, 186, 209);
  // The timeout is invoked directly to reach the attention phase without waiting for the timer's
  // interval.
  QMetaObject::invokeMethod(blink, "timeout");
  ASSERT_EQ(load->palette().color(QPalette::Base).rgb(), attention);
  for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(load, other);
    EXPECT_TRUE(blink->isActive()) << other;
    EXPECT_EQ(load->palette().color(QPalette::Base).rgb(), attention) << other;
  }
  QTest::mouseClick(load, Qt::LeftButton);
  EXPECT_FALSE(blink->isActive());
  EXPECT_EQ(load->palette().color(QPalette::Base).rgb(), qRgb(255, 255, 255));
}

}  // namespace
