#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "engine/formulas.h"
#include "ui/graph/graph_window.h"
#include "ui/print/print_sheet.h"
#include "ui/shell/image_button.h"
#include "ui/shots.h"

using namespace trix;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// The graph window wired to the sheet as the program wires them; the
// default printer is a PDF file and every dialog is answered by the test.
struct PrintFixture : ::testing::Test {
  QTemporaryDir dir;
  CellReader grid = computedCells("100", 5);
  CellReader cells = [this](int f, int row) { return grid(f, row); };
  GraphWindow graph{cells};

  bool hasPrinter = true;
  QString printerPath = dir.filePath("printer.pdf");
  bool acceptPdf = true;
  QString chosenPath = dir.filePath("chosen.pdf");
  QStringList offers, suggestions, told;
  std::unique_ptr<PrintSheet> sheet;
  std::vector<PrintOutcome> outcomes;

  void SetUp() override {
    graph.setAttribute(Qt::WA_DeleteOnClose, false);
    graph.show();
    PrintServices s;
    s.now = [] { return QDateTime(QDate(2006, 12, 5), QTime(9, 5, 3)); };
    s.defaultPrinter = [this] { return hasPrinter ? pdfPrinter(printerPath) : nullptr; };
    s.offerPdf = [this](QWidget*, const QString& m) { offers << m; return acceptPdf; };
    s.choosePdfFile = [this](QWidget*, const QString& name) { suggestions << name; return chosenPath; };
    s.tell = [this](QWidget*, const QString& m) { told << m; };
    QObject::connect(&graph, &GraphWindow::printRequested, [this, s] {
      if (!sheet) sheet = std::make_unique<PrintSheet>(s);  // created at the first print
      outcomes.push_back(printResults(graph, cells, *sheet));
    });
  }

  QWidget* find(const char* name) { return graph.findChild<QWidget*>(QString::fromLatin1(name)); }
  void plot(int f) {
    auto* b = graph.findChild<QWidget*>(QStringLiteral("Command%1").arg(f));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
  }
  void print() {
    QTest::mousePress(find("Imprimer"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(find("Imprimer"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(static_cast<ImageButton*>(find("Imprimer"))->releasedFace()->isVisible());
  }
  QString sheetText(const char* name) {
    return sheet->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  // Every cell holds the main window's text; red exactly where `red` says.
  void expectCells(const std::function<bool(int f, int row)>& red) {
    for (int f = 1; f <= kFormulaCount; ++f)
      for (int k = 1; k <= 10; ++k) {
        QLineEdit* c = sheet->findChild<QLineEdit*>(QStringLiteral("Rst%1%2").arg(f).arg(QChar('A' + k - 1)));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->text(), cells(f, k)) << f << rowLetter(k);
        EXPECT_EQ(c->palette().color(QPalette::Text), red(f, k) ? kRed : kBlack) << f << rowLetter(k);
      }
  }
};

TEST_F(PrintFixture, PrintsTitleDateTimeCurveAndCellsWithTheCountRowAndPlottedColumnInRed) {
  plot(2);
  print();
  ASSERT_EQ(outcomes, std::vector{PrintOutcome::Printed});
  EXPECT_GT(QFileInfo(printerPath).size(), 1000);
  EXPECT_TRUE(offers.isEmpty());
  EXPECT_EQ(sheet->objectName(), "Form5");
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_EQ(sheetText("Label11"), "Courbe de la formule de Epley");
  EXPECT_EQ(sheetText("LabelDate"), "mardi 05 décembre 2006");
  EXPECT_EQ(sheetText("LabelHeure"), "09:05:03");
  EXPECT_EQ(sheet->segments(), graph.segments());
  EXPECT_NE(sheet->segments(), curve::Segments{});
  expectCells([](int f, int k) { return k == 5 || f == 2; });
  EXPECT_EQ(cells(2, 5), "100");
}

TEST_F(PrintFixture, PrintBeforeAnyPlotHasNoTitleFlatCurveAndNoColumn) {
  print();
  EXPECT_EQ(sheetText("Label11"), "Pas de formule choisie pour le moment...");
  EXPECT_EQ(sheet->segments(), curve::Segments{});
  expectCells([](int, int k) { return k == 5; });
}

TEST_F(PrintFixture, PrintAfterTheLoadWasEditedMarksEveryRowOfEmptyCells) {
  plot(3);
  grid = [](int, int) { return QString(); };
  print();
  expectCells([](int, int) { return true; });
}

TEST_F(PrintFixture, EachPrintStartsFromBlackCells) {
  plot(2);
  print();
  grid = computedCells("80", 3);
  plot(1);
  print();
  ASSERT_EQ(outcomes.size(), 2u);
  expectCells([](int f, int k) { return k == 3 || f == 1; });
  EXPECT_EQ(sheetText("Label11"), "Courbe de la formule de Bryzcki");
}

TEST_F(PrintFixture, ThePageGoesToThePrinterAsTextAndLinesNotAsAPicture) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
  if (pdftotext.isEmpty() || pdfimages.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  plot(13);
  print();
  QProcess text;
  text.start(pdftotext, {printerPath, "-"});
  ASSERT_TRUE(text.waitForFinished());
  const QString page = QString::fromUtf8(text.readAllStandardOutput());
  for (const QString& s : {QStringLiteral("T.R.I.X."), QStringLiteral("Courbe de la formule de Coach en ligne"),
                           QStringLiteral("mardi 05 décembre 2006"), QStringLiteral("09:05:03"),
                           QStringLiteral("Pessimiste"), QStringLiteral("maxi th."), cells(13, 10)})
    EXPECT_TRUE(page.contains(s)) << s.toStdString();
  QProcess images;
  images.start(pdfimages, {"-list", printerPath});
  ASSERT_TRUE(images.waitForFinished());
  const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), 2) << "only the header of an empty list: " << lines.join('\n').toStdString();
}

TEST_F(PrintFixture, WithoutADefaultPrinterTheUserCanSaveAPdf) {
  hasPrinter = false;
  print();
  ASSERT_EQ(offers.size(), 1);
  EXPECT_TRUE(offers[0].contains("imprimante")) << offers[0].toStdString();
  EXPECT_EQ(suggestions, QStringList{"trix-2006-12-05.pdf"});
  EXPECT_EQ(outcomes.back(), PrintOutcome::SavedAsPdf);
  EXPECT_GT(QFileInfo(chosenPath).size(), 1000);

  acceptPdf = false;  // declined: no file dialog
  print();
  EXPECT_EQ(outcomes.back(), PrintOutcome::NotPrinted);
  EXPECT_EQ(suggestions.size(), 1);

  acceptPdf = true;
  chosenPath.clear();  // file dialog cancelled
  print();
  EXPECT_EQ(outcomes.back(), PrintOutcome::NotPrinted);
  EXPECT_TRUE(told.isEmpty());
}

TEST_F(PrintFixture, APrinterThatFailsIsReportedAndSoIsAPdfThatCannotBeWritten) {
  printerPath = dir.filePath("missing/folder/printer.pdf");
  chosenPath = dir.filePath("missing/folder/chosen.pdf");
  print();
  ASSERT_EQ(offers.size(), 1);
  EXPECT_TRUE(offers[0].contains("échoué")) << offers[0].toStdString();
  EXPECT_EQ(outcomes.back(), PrintOutcome::NotPrinted);
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains(chosenPath));
  EXPECT_TRUE(graph.isVisible());
}

}  // namespace
