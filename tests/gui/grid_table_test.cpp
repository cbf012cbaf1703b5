// The whole grid to the clipboard: Ctrl+Maj+C and the cells' context menu,
// the clipboard's text and HTML table read back as a spreadsheet would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "tests/gui/test_access.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "engine/formulas.h"

using namespace trix;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// The column headers as the captions read, in screen order.
QStringList expectedHeaders() {
  return {"Séries Longues", "BRYZCKI",       "EPLEY",         "LANDER",     "NSCA squat",
          "NSCA bench",     "NSCA deadlift", "Thimonier",     "M et R - H", "M et R - B",
          "Berger",         "Pessimiste",    "Coach en ligne"};
}

// An HTML table as a spreadsheet reads it: the texts and the weight of each cell.
struct ParsedTable {
  QString caption;
  int rows = 0;
  int columns = 0;
  QList<QStringList> texts;
  QList<QList<bool>> bold;
};

ParsedTable parseHtml(const QString& html) {
  QTextDocument doc;
  doc.setHtml(html);
  ParsedTable t;
  QTextTable* table = nullptr;
  for (QTextFrame* f : doc.rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable*>(f))) break;
  if (!table) return t;
  // The caption: the text before the table.
  QTextCursor before(&doc);
  before.setPosition(table->firstPosition() - 1, QTextCursor::KeepAnchor);
  t.caption = before.selectedText().trimmed();
  t.rows = table->rows();
  t.columns = table->columns();
  for (int r = 0; r < t.rows; ++r) {
    QStringList texts;
    QList<bool> bold;
    for (int c = 0; c < t.columns; ++c) {
      const QTextTableCell cell = table->cellAt(r, c);
      QTextCursor cur = cell.firstCursorPosition();
      cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      texts << cur.selectedText();
      QTextCursor first = cell.firstCursorPosition();
      first.movePosition(QTextCursor::NextCharacter);
      bold << (first.charFormat().fontWeight() >= QFont::Bold);
    }
    t.texts << texts;
    t.bold << bold;
  }
  return t;
}

// The data cells of an HTML table as a spreadsheet that reads the values
// meets them: each <td>'s attributes and its text without the markup, row by
// row.
struct HtmlCell {
  QMap<QString, QString> attributes;
  QString text;
};

QList<QList<HtmlCell>> dataCells(const QString& html) {
  static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
  static const QRegularExpression cell(QStringLiteral("<td([^>]*)>(.*?)</td>"));
  static const QRegularExpression attribute(QStringLiteral("([\\w:]+)=\"([^\"]*)\""));
  static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
  QList<QList<HtmlCell>> rows;
  for (const auto& r : row.globalMatch(html)) {
    QList<HtmlCell> cells;
    for (const auto& c : cell.globalMatch(r.captured(1))) {
      HtmlCell parsed;
      for (const auto& a : attribute.globalMatch(c.captured(1)))
        parsed.attributes.insert(a.captured(1), a.captured(2));
      parsed.text = c.captured(2).remove(markup);
      cells << parsed;
    }
    if (!cells.isEmpty()) rows << cells;
  }
  return rows;
}

struct GridTableTest : ::testing::Test {
  MainWindow w;

  void SetUp() override {
    w.setMessagePresenter([](QWidget*, const Message&) {});
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
  }

  void compute(const char* load, int reps) {
    auto* field = w.findChild<QLineEdit*>(QStringLiteral("T1"));
    field->setText(QLatin1String(load));
    auto* list = w.findChild<QComboBox*>(QStringLiteral("C1"));
    list->setCurrentIndex(reps - 1);
    emit list->activated(reps - 1);
  }
  void pressCopy() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
  }
  // What the grid shows in cell (f, k): nothing under the overlay, which hides
  // formulas other than 11 and 13 in rows A to J.
  QString shown(int f, int k, bool overlay) {
    if (overlay && f != 11 && f != 13 && k <= 10) return {};
    return w.cellText(f, k);
  }
  // The clipboard holds the grid as it stands, in both forms.
  void expectClipboard(const QString& caption, int countRow, bool overlay) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasText() && data->hasHtml());

    const QStringList lines = data->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2 + kMaxReps);
    EXPECT_EQ(lines[0], caption);
    EXPECT_EQ(lines[1].split('\t'), QStringList{QString()} + expectedHeaders());

    const ParsedTable html = parseHtml(data->html());
    EXPECT_EQ(html.caption, caption);
    ASSERT_EQ(html.rows, 1 + kMaxReps);
    ASSERT_EQ(html.columns, 1 + kFormulaCount);
    EXPECT_EQ(html.texts[0], QStringList{QString()} + expectedHeaders());

    for (int k = 1; k <= kMaxReps; ++k) {
      const QStringList fields = lines[1 + k].split('\t');
      ASSERT_EQ(fields.size(), 1 + kFormulaCount) << k;
      const QString rowCaptionText = QString::fromUtf8(rowCaption(k).data());
      EXPECT_EQ(fields[0], rowCaptionText);
      EXPECT_EQ(html.texts[k][0], rowCaptionText);
      for (int i = 0; i < kFormulaCount; ++i) {
        const int f = kScreenOrder[static_cast<size_t>(i)];
        const QString expected = shown(f, k, overlay);
        EXPECT_EQ(fields[1 + i], expected) << f << rowLetter(k);
        EXPECT_EQ(html.texts[k][1 + i], expected) << f << rowLetter(k);
        if (!expected.isEmpty()) {
          EXPECT_EQ(html.bold[k][1 + i], k == countRow) << f << rowLetter(k);
        }
      }
    }
  }
};

TEST_F(GridTableTest, CtrlShiftCCopiesWhatTheGridShowsAsTextAndAsATable) {
  struct Case {
    const char* load;
    std::vector<int> picks;
    const char* caption;
    bool overlay;
  };
  const Case cases[] = {
      {"100", {5}, "100 kg, 5 reps", false},
      {"82,5", {1}, "82,5 kg, 1 rep", false},
      // Columns under the overlay hold the first pick's texts, copied empty.
      {"100", {5, 12}, "100 kg, 12 reps", true},
      // Right after typing: only the columns of formulas 11 and 13.
      {"80", {17}, "80 kg, 17 reps", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    for (int reps : c.picks) compute(c.load, reps);
    if (c.picks.size() > 1) {
      ASSERT_FALSE(w.cellText(1, 1).isEmpty());
    }
    w.grid().cell(11, 3)->setFocus();
    pressCopy();
    expectClipboard(QString::fromUtf8(c.caption), c.picks.back(), c.overlay);
  }
  // The load field's focus makes no difference.
  compute("100", 5);
  QGuiApplication::clipboard()->clear();
  w.findChild<QLineEdit*>(QStringLiteral("T1"))->setFocus();
  pressCopy();
  expectClipboard(QStringLiteral("100 kg, 5 reps"), 5, false);
  EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("T1"))->text(), "100");
}

// A spreadsheet in any language reads each number from sdval (or x:num)
// with a point, and shows it in its own language; the text is the window's.
TEST_F(GridTableTest, TheHtmlCarriesEachNumberWithAPoint) {
  struct Case {
    const char* load;
    int reps;
    bool overlay;
  };
  // Whole numbers come with 1 rep and with 500 kg; at 12 reps the cells
  // under the overlay are copied empty.
  int whole = 0, decimal = 0;
  for (const Case& c : {Case{"100", 5, false}, Case{"100", 1, false}, Case{"500", 2, false},
                        Case{"100", 12, true}}) {
    SCOPED_TRACE(std::string(c.load) + " kg, " + std::to_string(c.reps));
    compute(c.load, c.reps);
    pressCopy();
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(html.startsWith(
        QStringLiteral("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">")));
    const QList<QList<HtmlCell>> rows = dataCells(html);
    ASSERT_EQ(rows.size(), kMaxReps);
    int numbers = 0;
    for (int k = 1; k <= kMaxReps; ++k) {
      ASSERT_EQ(rows[k - 1].size(), kFormulaCount);
      for (int i = 0; i < kFormulaCount; ++i) {
        const int f = kScreenOrder[static_cast<size_t>(i)];
        SCOPED_TRACE(QStringLiteral("%1%2").arg(f).arg(QChar(rowLetter(k))).toStdString());
        const HtmlCell& cell = rows[k - 1][i];
        const QString shown = this->shown(f, k, c.overlay);
        EXPECT_EQ(cell.text, shown);
        if (shown.isEmpty()) {
          EXPECT_FALSE(cell.attributes.contains(QStringLiteral("sdval")));
          EXPECT_FALSE(cell.attributes.contains(QStringLiteral("x:num")));
          continue;
        }
        ++numbers;
        const QString value = cell.attributes.value(QStringLiteral("sdval"));
        bool ok = false;
        EXPECT_EQ(QLocale::c().toDouble(value, &ok), QLocale(QLocale::French).toDouble(shown));
        EXPECT_TRUE(ok) << value.toStdString();
        EXPECT_EQ(value, QString(shown).replace(QLatin1Char(','), QLatin1Char('.')));
        ++(value.contains(QLatin1Char('.')) ? decimal : whole);
        EXPECT_EQ(cell.attributes.value(QStringLiteral("x:num")), value);
        EXPECT_EQ(cell.attributes.value(QStringLiteral("sdnum")), "1033;0;General");
      }
    }
    // All 144 cells, or those the overlay leaves: formula 11's 19 rows and
    // formula 13's 15.
    EXPECT_EQ(numbers, c.overlay ? 19 + 15 : 144);
  }
  EXPECT_GT(whole, 0);
  EXPECT_GT(decimal, 0);
}

TEST_F(GridTableTest, AnEmptyGridCopiesNothing) {
  QAction* copy = TestAccess::copyTableAction(w);
  EXPECT_FALSE(copy->isEnabled());
  pressCopy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant");

  compute("100", 5);
  EXPECT_TRUE(copy->isEnabled());
  // A new load empties the grid: nothing to copy until the next pick.
  w.findChild<QLineEdit*>(QStringLiteral("T1"))->setText(QStringLiteral("90"));
  EXPECT_FALSE(copy->isEnabled());
  pressCopy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "avant");
}

TEST_F(GridTableTest, ACellsContextMenuCopiesTheTableByMouseAndByKeyboard) {
  const auto menuAction = [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* found = nullptr;
    if (menu)
      for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Copier le tableau")) found = a;
    return std::make_pair(menu, found);
  };
  ResultGrid& grid = w.grid();
  const QPoint at = grid.cell(2, 3)->geometry().translated(-grid.pos()).center();
  auto rightClick = [&] {
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, grid.mapToGlobal(at));
    QApplication::sendEvent(&grid, &e);
  };

  rightClick();  // empty grid: offered, greyed
  auto [menu, action] = menuAction();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(action, nullptr);
  EXPECT_FALSE(action->isEnabled());
  menu->close();

  compute("100", 5);
  rightClick();
  std::tie(menu, action) = menuAction();
  ASSERT_TRUE(menu && action && action->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  EXPECT_FALSE(menu->isVisible());
  expectClipboard(QStringLiteral("100 kg, 5 reps"), 5, false);

  // The menu key on the focused cell: the same menu, chosen with the arrows.
  QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
  grid.cell(2, 3)->setFocus();
  // The windowing system turns the key into a keyboard context menu event
  // for the focus widget.
  QWidget* focus = QApplication::focusWidget();
  const QPoint centre = focus->rect().center();
  QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
  QApplication::sendEvent(focus, &key);
  std::tie(menu, action) = menuAction();
  ASSERT_TRUE(menu && action);
  for (int i = 0; i < menu->actions().size() && menu->activeAction() != action; ++i)
    QTest::keyClick(menu, Qt::Key_Up);
  ASSERT_EQ(menu->activeAction(), action);
  QTest::keyClick(menu, Qt::Key_Return);
  expectClipboard(QStringLiteral("100 kg, 5 reps"), 5, false);
}

}  // namespace
