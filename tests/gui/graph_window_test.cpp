/*
 * Drives a GraphWindow with the mouse and checks its plotted curve, value fields, title, colour
 * schemes, curve width and lifetime. GraphFixture builds each window over a Cells table. The
 * window reads that table through a reader callback when a formula button is pressed, so a test
 * fills the table with setColumn before plotting. The helpers find children by object name, press
 * and release them at a fixed point, and read the ten Graph fields. Each test starts from a
 * freshly opened window, and TearDown deletes it through the QPointer; deleting a null pointer
 * does nothing, so a window that already destroyed itself is not deleted twice.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <map>

#include "tests/gui/test_access.h"
#include "ui/graph/graph_window.h"
#include "ui/shell/image_button.h"
#include "ui/toolkit/twips.h"
#include "engine/curve.h"
#include "engine/formulas.h"

using namespace trix;

namespace {

// Y1 and Y2 of Trait02 .. Trait10, in twips of the chart area.
std::array<std::pair<float, float>, curve::kSegments> segmentEnds(const GraphWindow& w) {
  // Only the two ordinates of each segment are kept, so tests can compare ends by index, for
  // example ends[0].second against ends[1].first to check that the curve has no gap.
  std::array<std::pair<float, float>, curve::kSegments> ends;
  for (size_t i = 0; i < ends.size(); ++i) ends[i] = {w.segments()[i].y1, w.segments()[i].y2};
  return ends;
}

// Result cells held in a table the test edits: key formula * 100 + row.
struct Cells {
  // Rows are numbered from 1, so formula 2, row 3 is stored under key 203.
  std::map<int, QString> texts;
  // Rows are filled in list order starting at 1 and overwrite earlier texts for the same keys.
  // Rows beyond the list's length keep whatever an earlier, longer column left there.
  void setColumn(int f, std::initializer_list<const char*> rows) {
    int k = 1;
    for (const char* t : rows) texts[f * 100 + k++] = QString::fromUtf8(t);
  }
  // The lambda holds this, so the window reads the live map: a later setColumn changes what the
  // next plot sees. A missing key gives an empty QString, which the tests use for "no cell".
  CellReader reader() {
    return [this](int f, int row) {
      return texts.count(f * 100 + row) ? texts[f * 100 + row] : QString();
    };
  }
};

struct GraphFixture : ::testing::Test {
  // Declared before window, so the map the reader points into is still alive when TearDown deletes
  // the window.
  Cells cells;
  // A QPointer becomes null when the window is destroyed, including when the window closes itself,
  // so tests can check for that and TearDown never deletes a dangling pointer.
  QPointer<GraphWindow> window;

  void SetUp() override { open(); }
  void TearDown() override { delete window.data(); }

  // Each call makes a brand-new window with the default state. Waiting for it to be exposed
  // ensures that clicks and grabs hit a shown, laid-out widget.
  void open() {
    window = new GraphWindow(cells.reader());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  template <typename W = QWidget>
  W* find(const QString& name) {
    // A missing child is reported with its name, but the null pointer is still returned to the
    // caller.
    W* w = window->findChild<W*>(name);
    EXPECT_TRUE(w) << name.toStdString();
    return w;
  }
  // Every press and release lands at (5, 5) inside the widget, so small buttons are still hit.
  void press(const QString& name, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(find(name), b, {}, QPoint(5, 5));
  }
  void release(const QString& name, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(find(name), b, {}, QPoint(5, 5));
  }
  void click(const QString& name) {
    QTest::mouseClick(find(name), Qt::LeftButton, {}, QPoint(5, 5));
  }
  // A plot is a full press then release on Command<f>, with any mouse button.
  void plot(int f, Qt::MouseButton b = Qt::LeftButton) {
    press(QStringLiteral("Command%1").arg(f), b);
    release(QStringLiteral("Command%1").arg(f), b);
  }
  // Fields are named Graph1 to Graph10, one per repetition row of the plotted column.
  QString value(int k) { return find<QLineEdit>(QStringLiteral("Graph%1").arg(k))->text(); }
  QStringList values() {
    QStringList v;
    for (int k = 1; k <= 10; ++k) v << value(k);
    return v;
  }
  // The chart area as painted, at one image pixel per logical pixel.
  QImage chartImage() { return find(QStringLiteral("Picture1"))->grab().toImage(); }
};

// The expected title comes from the engine's formula table, so the test follows any change to the
// titles.
QString title(int f) { return QString::fromUtf8(formula(f).curveTitle.data()); }

// A default-constructed Segments value, which a new window and a reopened one must both equal.
const curve::Segments kFlat{};

TEST_F(GraphFixture, OpensOnTheBlueSchemeWithAFlatCurveAndNoFormula) {
  EXPECT_EQ(window->objectName(), "Form3");
  EXPECT_EQ(window->client()->size(), twSize(8655, 8250));
  EXPECT_EQ(window->curveTitle(), "Pas de formule choisie pour le moment...");
  // All ten value fields start as the text "0" before any formula is chosen.
  EXPECT_EQ(values(), QStringList(10, "0"));
  EXPECT_EQ(window->segments(), kFlat);
  EXPECT_EQ(window->scheme(), Scheme::Bleu);
  EXPECT_EQ(window->curveWidthPx(), 1);
  // With the logo box ticked at start, the scheme's pictures are shown behind the chart.
  EXPECT_TRUE(TestAccess::showsSchemePictures(*window));
  EXPECT_TRUE(find<QCheckBox>("logo1")->isChecked());
  // Both option menus, Picture2 for colour and Picture3 for width, start hidden.
  EXPECT_FALSE(find("Picture2")->isVisible());
  EXPECT_FALSE(find("Picture3")->isVisible());
  EXPECT_EQ(find<ImageButton>("Command13")->text(), "Coach");

  const chart::Style s = window->chartStyle();
  EXPECT_EQ(s.curve, QColor(0, 255, 255));
  EXPECT_EQ(s.grid, QColor(0, 57, 153));
  EXPECT_EQ(s.repLabels, QColor(Qt::white));
  EXPECT_EQ(s.loadLabels, QColor(Qt::white));
  // Painted: grid line Line5 (x 2280) in the scheme's grid colour; the flat
  // curve lies under the horizontal axis (y 4920), which shows its own colour.
  const QImage img = chartImage();
  EXPECT_EQ(img.pixelColor(px(2280), px(2000)), QColor(0, 57, 153));
  EXPECT_EQ(img.pixelColor(px(3000), px(4920)), QColor(0, 123, 215));
}

TEST_F(GraphFixture, FormulaButtonPlotsRoundedCellsOnThePress) {
  // Cells use a decimal comma. The expected values show halves going to the even neighbour (122,5
  // gives 122 and 123,5 gives 124), while 122,501 rounds up to 123.
  cells.setColumn(2, {"122,5", "123,5", "122,501", "100", "0", "650", "600", "500", "300", "50"});
  // The plot and the title change on the press alone; the released face stays hidden until the
  // button is released.
  press("Command2");
  EXPECT_FALSE(TestAccess::releasedFace(*find<ImageButton>("Command2"))->isVisible());
  EXPECT_EQ(values(),
            QStringList({"122", "124", "123", "100", "0", "650", "600", "500", "300", "50"}));
  EXPECT_EQ(window->curveTitle(), "Courbe de la formule de Epley");
  release("Command2");
  EXPECT_TRUE(TestAccess::releasedFace(*find<ImageButton>("Command2"))->isVisible());

  const auto ends = segmentEnds(*window);
  EXPECT_EQ(ends[0].first, curve::ordinate(122));  // Trait02 from point 1
  EXPECT_EQ(ends[0].second, curve::ordinate(124));
  EXPECT_EQ(ends[2].second, 4246.154f);            // Trait04 ends at 100 kg
  EXPECT_EQ(ends[3].second, 4950.0f);              // Trait05 ends at 0 kg
  EXPECT_EQ(ends[4].first, 4950.0f);               // Trait06 starts there
  EXPECT_EQ(ends[4].second, 375.0f);               // 650 kg
  EXPECT_EQ(ends[8].second, curve::ordinate(50));  // Trait10 ends at point 10
  // Nine segments have eight joints; each segment must start exactly where the previous one ends.
  for (int i = 0; i + 1 < 9; ++i) EXPECT_EQ(ends[i].second, ends[i + 1].first) << "gap at " << i;
}

TEST_F(GraphFixture, SwitchingFormulasMovesOnlyThePointsThatDiffer) {
  cells.setColumn(1, {"100", "97,2", "94,4", "91,7", "88,4", "86,1", "83,3", "80,6", "77,8", "75"});
  cells.setColumn(3, {"100", "96", "93,4", "90,6", "88", "85,3", "82,6", "79,9", "77,3", "74,6"});
  plot(1);
  const auto first = window->segments();
  // After the second plot, the title switches to formula 3's.
  plot(3, Qt::RightButton);  // any mouse button plots
  EXPECT_EQ(window->curveTitle(), title(3));
  const auto second = window->segments();
  // Rounded, both give 100 (point 1) and 88 (point 5): those ends stay put.
  EXPECT_EQ(second[0].y1, first[0].y1);
  EXPECT_EQ(second[3].y2, first[3].y2);
  EXPECT_EQ(second[4].y1, first[4].y1);
  EXPECT_NE(second[0].y2, first[0].y2);  // 97 against 96
  // Plotting the same formula again leaves every segment where it was.
  plot(3);
  EXPECT_EQ(window->segments(), second);
}

TEST_F(GraphFixture, CellsThatAreNotNumbersLeaveThePlotAndTitle) {
  cells.setColumn(4, {"100", "95", "90", "85", "80", "75", "70", "65", "60", "55"});
  plot(4);
  const auto before = window->segments();
  // Row 4 is empty here, row 1 of column 6 is not a number, and column 7 has no cells at all. None
  // of these three may replace formula 4's curve or title.
  cells.setColumn(5, {"100", "95", "90", "", "80", "75", "70", "65", "60", "55"});
  plot(5);
  cells.setColumn(6, {"abc", "95", "90", "85", "80", "75", "70", "65", "60", "55"});
  plot(6);
  plot(7);  // no cells at all
  EXPECT_EQ(window->segments(), before);
  EXPECT_EQ(window->curveTitle(), "Courbe de la formule de NCSA squat");
  // Even when the plot is refused, the button still comes back up on release.
  EXPECT_TRUE(TestAccess::releasedFace(*find<ImageButton>("Command7"))->isVisible());
}

TEST_F(GraphFixture, LoadsAbove703KgRunOutOfTheChartWithoutHarm) {
  // The first loads lie above the chart's top, so their ordinates come out negative rather than
  // being clamped.
  cells.setColumn(
      11, {"1046,3", "986,6", "947,9", "921,8", "703,2", "703,4", "600", "500", "400", "300"});
  plot(11);
  const auto ends = segmentEnds(*window);
  EXPECT_LT(ends[0].first, 0.0f);
  EXPECT_GT(ends[3].second, 0.0f);  // 703 kg
  EXPECT_EQ(ends[4].second, curve::ordinate(703));
  const QImage img = chartImage();  // painting clips what runs out
  EXPECT_FALSE(img.isNull());
}

TEST_F(GraphFixture, SchemesAndWidthsAreIndependent) {
  // The white scheme: black labels, grey grid, title still white.
  press("Graphique");
  // Pressing Graphique opens the colour menu, Picture2; choosing Option4 closes it and sets Blanc.
  EXPECT_TRUE(find("Picture2")->isVisible());
  release("Graphique");
  click("Option4");
  EXPECT_FALSE(find("Picture2")->isVisible());
  EXPECT_EQ(window->scheme(), Scheme::Blanc);
  const chart::Style blanc = window->chartStyle();
  EXPECT_EQ(blanc.repLabels, QColor(Qt::black));
  EXPECT_EQ(blanc.repsCaption, QColor(Qt::black));
  EXPECT_EQ(blanc.curve, QColor(255, 0, 0));
  EXPECT_EQ(blanc.axes, QColor(128, 128, 128));
  // Only the chart's colours follow the scheme; the Descriptif title keeps white text.
  EXPECT_EQ(find<QLabel>("Descriptif")->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(chartImage().pixelColor(px(2280), px(2000)), QColor(192, 192, 192));

  // The width menu opens on Logo, and Option6 sets a curve width of 2 px.
  press("Logo");
  release("Logo");
  click("Option6");
  EXPECT_FALSE(find("Picture3")->isVisible());
  const chart::Style schemeThenWidth = window->chartStyle();
  EXPECT_EQ(schemeThenWidth.curveWidthPx, 2);

  // The reverse order in a fresh window gives the same chart.
  delete window.data();
  open();
  press("Logo");
  release("Logo");
  click("Option6");
  EXPECT_EQ(window->scheme(), Scheme::Bleu);
  press("Graphique");
  release("Graphique");
  click("Option4");
  const chart::Style widthThenScheme = window->chartStyle();
  EXPECT_EQ(widthThenScheme.curve, schemeThenWidth.curve);
  EXPECT_EQ(widthThenScheme.curveWidthPx, schemeThenWidth.curveWidthPx);
  EXPECT_EQ(widthThenScheme.grid, schemeThenWidth.grid);
  click("Option5");  // hidden menu: not clickable
  press("Logo");
  release("Logo");
  // With the width menu open, Option5 restores 1 px and leaves the Blanc scheme chosen earlier
  // untouched.
  click("Option5");
  EXPECT_EQ(window->curveWidthPx(), 1);
  EXPECT_EQ(window->scheme(), Scheme::Blanc);
}

TEST_F(GraphFixture, BothMenusStayOpenUntilOneOfTheirOwnOptions) {
  press("Graphique");
  release("Graphique");
  press("Logo");
  release("Logo");
  EXPECT_TRUE(find("Picture2")->isVisible());
  EXPECT_TRUE(find("Picture3")->isVisible());
  press("Graphique");  // again: only the face
  release("Graphique");
  EXPECT_TRUE(find("Picture2")->isVisible());
  // A press on an option that is released elsewhere is no click.
  QTest::mousePress(find("Option1"), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(find("Option1"), Qt::LeftButton, {}, QPoint(5, 200));
  EXPECT_TRUE(find("Picture2")->isVisible());
  // An option closes only its own menu: Option3 closes Picture2 and leaves Picture3 open.
  click("Option3");
  EXPECT_FALSE(find("Picture2")->isVisible());
  EXPECT_TRUE(find("Picture3")->isVisible());
  EXPECT_EQ(window->scheme(), Scheme::Rouge);
  click("Option5");
  EXPECT_FALSE(find("Picture3")->isVisible());
}

TEST_F(GraphFixture, UntickedLogoShowsTheWindowBackgroundBehindTheChart) {
  // The box is unticked before a scheme is chosen, so the choice of Option1 is made without the
  // scheme pictures.
  find<QCheckBox>("logo1")->setChecked(false);
  press("Graphique");
  release("Graphique");
  click("Option1");
  EXPECT_FALSE(TestAccess::showsSchemePictures(*window));
  // With the pictures hidden, the grid takes this colour rather than the blue scheme's grid colour
  // seen at start.
  EXPECT_EQ(window->chartStyle().grid, QColor(0, 87, 9));
}

TEST_F(GraphFixture, PrintIsRequestedWhileTheButtonLooksPressed) {
  auto* print = find<ImageButton>("Imprimer");
  bool faceHiddenDuringPrint = false;
  // The lambda runs inside the signal emission and records whether the released face was hidden at
  // that moment.
  QObject::connect(window, &GraphWindow::printRequested,
                   [&] { faceHiddenDuringPrint = !TestAccess::releasedFace(*print)->isVisible(); });
  QSignalSpy spy(window.data(), &GraphWindow::printRequested);
  press("Imprimer");
  // Nothing is printed on the press; the request waits for the release.
  EXPECT_EQ(spy.count(), 0);
  QTest::mouseRelease(print, Qt::LeftButton, {}, QPoint(-200, 300));  // released elsewhere
  EXPECT_EQ(spy.count(), 1);
  // The request came while the button still looked pressed, and its face is back up afterwards.
  EXPECT_TRUE(faceHiddenDuringPrint);
  EXPECT_TRUE(TestAccess::releasedFace(*print)->isVisible());
}

TEST_F(GraphFixture, ClosingDestroysTheWindowAndReopeningStartsAfresh) {
  cells.setColumn(2, {"100", "97", "94", "91", "88", "85", "82", "79", "76", "73"});
  plot(2);
  press("Graphique");
  release("Graphique");
  click("Option3");
  press("Logo");
  release("Logo");
  click("Option6");
  // Tchao closes the window, which then destroys itself.
  press("Tchao");
  release("Tchao");
  // The deletion is deferred, so the posted DeferredDelete events are processed before checking
  // that the QPointer went null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());

  // The reopened window must show none of the previous plot, scheme or width.
  open();
  EXPECT_EQ(window->curveTitle(), "Pas de formule choisie pour le moment...");
  EXPECT_EQ(window->segments(), kFlat);
  EXPECT_EQ(values(), QStringList(10, "0"));
  EXPECT_EQ(window->scheme(), Scheme::Bleu);
  EXPECT_EQ(window->curveWidthPx(), 1);
}

}  // namespace
