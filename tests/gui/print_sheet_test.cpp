/*
 * Tests of how the graph window, the sheet printer, the print sheet and the PDF writer make and
 * deliver the printed page. PrintFixture connects the graph window's print and PDF requests to a
 * SheetPrinter made at the first request; the printing system is the test's, and each dialog
 * callback records its message in a list, so tests drive the window and then check outcomes,
 * messages, jobs and files. The other tests call the page's parts directly: the PDF file name, the
 * file writer and its failure causes, the printable area, and a paint device that records where
 * text and lines land.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <future>
#include <unistd.h>

#include "tests/gui/fake_print_system.h"
#include "tests/gui/test_access.h"
#include "tests/settle.h"
#include "tests/small_disk.h"
#include "tools/shots/shots.h"
#include "ui/graph/graph_window.h"
#include "ui/print/pdf_file.h"
#include "ui/print/sheet_printer.h"
#include "ui/shell/image_button.h"
#include "ui/toolkit/twips.h"
#include "engine/formulas.h"

using namespace trix;
using printing::JobState;
using printing::Outcome;
using printing::Refusal;
using printing::Status;

namespace {

// expectCells compares each cell's colour with exactly one of these two, so any other colour on a
// cell fails.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// The graph window wired to a sheet printer as the program wires them; the
// printing system and every dialog are the test's.
struct PrintFixture : ::testing::Test {
  // Declared first because chosenPath's initializer calls dir.filePath, and members are built in
  // declaration order.
  QTemporaryDir dir;
  // Tests assign a new grid between prints; cells reads it at each call, so the next print and
  // expectCells see the new values without remaking the window.
  CellReader grid = computedCells("100", 5);
  // Captures this and looks up grid at call time rather than copying the reader the fixture starts
  // with.
  CellReader cells = [this](int f, int row) { return grid(f, row); };
  // Built after cells, which it is given, so the member order matters here too.
  GraphWindow graph{cells};
  // Shared with services.printing, so the test sets answers on the same object the printer asks.
  std::shared_ptr<FakePrintSystem> system = std::make_shared<FakePrintSystem>();
  PrintServices services;

  // The answer offerPdf gives; false declines saving, so no file dialog follows and the outcome
  // stays NotPrinted.
  bool acceptPdf = true;
  QString chosenPath = dir.filePath("chosen.pdf");
  QStringList offers, suggestions, told, informed;
  // Read inside offerPdf, it shows whether a cancellation had already removed the job when the
  // message was shown.
  size_t jobsLeftAtOffer = 0;  // jobs the printer still held when the failure was reported
  std::unique_ptr<SheetPrinter> printer;  // made at the first print
  // Filled by the printer's finished signal and, for a refused request, by use itself.
  std::vector<PrintOutcome> outcomes;

  void SetUp() override {
    // graph is a member, not a heap object; deleting it on close would destroy it a second time
    // when the fixture ends, and one test closes it.
    graph.setAttribute(Qt::WA_DeleteOnClose, false);
    graph.show();
    // A fixed clock makes the date and time labels and the suggested file name the same on every
    // run.
    services.now = [] { return QDateTime(QDate(2006, 12, 5), QTime(9, 5, 3)); };
    services.printing = system;
    // A server that sits on an answer makes the printer's time limit pass.
    system->timePasses = [this] {
      // Queued, so the limit's timeout runs from the event loop after the printing system's own
      // call has returned; printer exists here because only a print started through use reaches
      // the system.
      QMetaObject::invokeMethod(printer->limitTimer(), "timeout", Qt::QueuedConnection);
    };
    // Records the failure message and how many jobs the system still held at that moment.
    services.offerPdf = [this](QWidget*, const QString& m) {
      offers << m;
      jobsLeftAtOffer = system->jobsLeft();
      return acceptPdf;
    };
    // Records the suggested file name; an empty chosenPath is the answer of a cancelled dialog.
    services.choosePdfFile = [this](QWidget*, const QString& name) {
      suggestions << name;
      return chosenPath;
    };
    // tell collects failure messages, inform collects news such as a page waiting on a paused
    // printer.
    services.tell = [this](QWidget*, const QString& m) { told << m; };
    services.inform = [this](QWidget*, const QString& m) { informed << m; };
    // Both requests go through use, so print and save share one printer and its busy state.
    QObject::connect(&graph, &GraphWindow::printRequested, [this] { use(&SheetPrinter::print); });
    QObject::connect(&graph, &GraphWindow::pdfRequested, [this] { use(&SheetPrinter::savePdf); });
  }

  // Starts a print or a save as the program does: Imprimer stays pressed
  // while its print runs.
  void use(bool (SheetPrinter::*job)(const SheetContent&, QWidget*)) {
    // Made at the first request, after a test's own changes to services such as timeLimit or
    // writePdf.
    if (!printer) {
      printer = std::make_unique<SheetPrinter>(services);
      // Each finished job records its outcome and lets Imprimer up again.
      QObject::connect(printer.get(), &SheetPrinter::finished, [this](PrintOutcome o) {
        outcomes.push_back(o);
        graph.holdPrintButton(false);
      });
    }
    // A job that does not start, because one is under way, is recorded here as AlreadyPrinting;
    // only a started print keeps Imprimer pressed, a save never does.
    if (!((*printer).*job)(sheetContent(graph.curveTitle(), graph.segments(), cells), &graph))
      outcomes.push_back(PrintOutcome::AlreadyPrinting);
    else if (job == &SheetPrinter::print)
      graph.holdPrintButton(true);
  }
  // Until the job under way has ended.
  void waitForTheEnd() {
    // A null printer counts as not ended, so waiting before any request only fails after the
    // minute.
    EXPECT_TRUE(QTest::qWaitFor([this] { return printer && !printer->busy(); }, 60000));
  }

  QWidget* find(const char* name) { return graph.findChild<QWidget*>(QString::fromLatin1(name)); }
  PrintSheet* sheet() { return printer ? printer->sheet() : nullptr; }
  // The button is up when its released image is the one shown.
  bool faceUp() {
    return TestAccess::releasedFace(*static_cast<ImageButton*>(find("Imprimer")))->isVisible();
  }
  // Command buttons are named by formula number, e.g. plot(13) presses Command13; press and
  // release at the same inner point make a click.
  void plot(int f) {
    auto* b = graph.findChild<QWidget*>(QStringLiteral("Command%1").arg(f));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
  }
  // Kept apart from release so tests can press again while a job runs.
  void press() { QTest::mousePress(find("Imprimer"), Qt::LeftButton, {}, QPoint(5, 5)); }
  void release() { QTest::mouseRelease(find("Imprimer"), Qt::LeftButton, {}, QPoint(5, 5)); }
  // A whole click and the wait for the job, then the check that Imprimer came back up.
  void print() {
    press();
    release();
    waitForTheEnd();
    EXPECT_TRUE(faceUp());
  }
  // The last page sent to the printer, written to a file of `dir`.
  QString sentFile(const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    // Marks the test failed when nothing was sent or the file cannot be opened, yet still returns
    // the path.
    EXPECT_TRUE(!system->documents.empty() && f.open(QIODevice::WriteOnly));
    if (!system->documents.empty()) f.write(system->documents.back());
    return path;
  }
  // What a tool writes to its standard output.
  static QString run(const QString& tool, const QStringList& args) {
    // Only standard output is kept; waitForFinished uses its default wait.
    QProcess p;
    p.start(tool, args);
    EXPECT_TRUE(p.waitForFinished());
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // Needs a printer that has printed at least once, since sheet() is null before.
  QString sheetText(const char* name) {
    return sheet()->element(QString::fromLatin1(name))->text();
  }
  // Every cell holds the main window's text; red exactly where `red` says.
  void expectCells(const std::function<bool(int f, int row)>& red) {
    // Cell names join "Rst", the formula number and a row letter from A for row 1 to J for row 10,
    // e.g. formula 13 row 10 is "Rst13J".
    for (int f = 1; f <= kFormulaCount; ++f)
      for (int k = 1; k <= 10; ++k) {
        const SheetElement* c =
            sheet()->element(QStringLiteral("Rst%1%2").arg(f).arg(QChar('A' + k - 1)));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->text(), cells(f, k)) << f << rowLetter(k);
        EXPECT_EQ(c->colour(), red(f, k) ? kRed : kBlack) << f << rowLetter(k);
      }
  }
};

// With the starting grid the set's row is 5, so after plotting formula 2 row 5 and column 2 are
// red and every other cell black.
TEST_F(PrintFixture, PrintsTitleDateTimeCurveAndCellsWithTheCountRowAndPlottedColumnInRed) {
  // Plotting gives the sheet a title and a curve, which the checks below compare with the
  // window's.
  plot(2);
  print();
  ASSERT_EQ(outcomes, std::vector{PrintOutcome::Printed});
  EXPECT_TRUE(offers.isEmpty());
  ASSERT_EQ(system->jobs.size(), 1u);
  EXPECT_EQ(system->jobs[0], "T.R.I.X. – Courbe de la formule de Epley");
  EXPECT_TRUE(system->documents[0].startsWith("%PDF-"));
  EXPECT_EQ(sheetText("Label11"), "Courbe de la formule de Epley");
  EXPECT_EQ(sheetText("LabelDate"), "mardi 05 décembre 2006");
  EXPECT_EQ(sheetText("LabelHeure"), "09:05:03");
  EXPECT_EQ(sheet()->segments(), graph.segments());
  EXPECT_NE(sheet()->segments(), curve::Segments{});
  expectCells([](int f, int k) { return k == 5 || f == 2; });
  EXPECT_EQ(cells(2, 5), "100");
}

// Without a plot no column is red; only the set's row, 5, is.
TEST_F(PrintFixture, PrintBeforeAnyPlotHasNoTitleFlatCurveAndNoColumn) {
  print();
  EXPECT_EQ(sheetText("Label11"), "Pas de formule choisie pour le moment...");
  EXPECT_EQ(sheet()->segments(), curve::Segments{});
  expectCells([](int, int k) { return k == 5; });
  EXPECT_EQ(system->jobs[0], "T.R.I.X. – Pas de formule choisie pour le moment...");
}

// A row is the set's when formulas 1 and 2 hold the same text there, and
// that text is not empty.
TEST_F(PrintFixture, MarksTheRowOfTheSetOnlyWhereFormulasOneAndTwoAgreeOnANumber) {
  // One grid per case and the row expected to be marked for it.
  struct Case {
    const char* name;
    CellReader grid;
    // Zero matches no row, so only the plotted column stays red.
    int row;  // 0: none
  };
  const CellReader empty = [](int, int) { return QString(); };
  for (const Case& c :
       {Case{"5 reps", computedCells("100", 5), 5}, Case{"12 reps", computedCells("80", 12), 0},
        Case{"empty grid", empty, 0}}) {
    SCOPED_TRACE(c.name);
    grid = c.grid;
    plot(13);  // leaves the curve as it is when the cells are empty
    print();
    // E.g. for "12 reps" only column 13 is red, since row 0 never matches.
    expectCells([&](int f, int k) { return k == c.row || f == 13; });
  }
}

// The second print must not keep the first one's red: after the new grid and plotting formula 1,
// row 5 and column 2 are black again.
TEST_F(PrintFixture, EachPrintStartsFromBlackCells) {
  plot(2);
  print();
  // The new grid moves the set's row to 3.
  grid = computedCells("80", 3);
  plot(1);
  print();
  ASSERT_EQ(outcomes.size(), 2u);
  expectCells([](int f, int k) { return k == 3 || f == 1; });
  EXPECT_EQ(sheetText("Label11"), "Courbe de la formule de Bryzcki");
}

TEST_F(PrintFixture, ThePageGoesToThePrinterAsAnA4PdfOfTextAndLines) {
  // The three tools are looked up on PATH; the test is skipped when one is missing.
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  if (pdftotext.isEmpty() || pdfimages.isEmpty() || pdfinfo.isEmpty())
    GTEST_SKIP() << "poppler-utils not installed";
  plot(13);
  print();
  ASSERT_EQ(system->documents.size(), 1u);
  const QString sent = sentFile("sent.pdf");
  // "-" makes the tool write the text to standard output.
  const QString page = run(pdftotext, {sent, "-"});
  for (const QString& s :
       {QStringLiteral("T.R.I.X."), QStringLiteral("Courbe de la formule de Coach en ligne"),
        QStringLiteral("mardi 05 décembre 2006"), QStringLiteral("09:05:03"),
        QStringLiteral("Pessimiste"), QStringLiteral("maxi th."), cells(13, 10)})
    EXPECT_TRUE(page.contains(s)) << s.toStdString();
  // The image listing has two header lines, so exactly two lines means the page holds no picture:
  // the curve and table are drawn as lines and text.
  const QStringList images = run(pdfimages, {"-list", sent}).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(images.size(), 2) << "only the header of an empty list: "
                              << images.join('\n').toStdString();
  const QString info = run(pdfinfo, {sent});
  // 595 by 842 points is the A4 size in page-description units.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595 x 842 pts \\(A4\\)")))
      << info.toStdString();
}

// What the user sees of each answer of the printing system, and what the
// print server's history keeps of the job.
TEST_F(PrintFixture, EachOutcomeOfThePrintingSystemIsReportedOrNot) {
  // Each case sets the printing system up and states what the user and the server's records must
  // show after one print.
  struct Case {
    const char* name;
    std::function<void(FakePrintSystem&)> setUp;
    QStringList message;  // parts of the failure's message; none when empty
    PrintOutcome outcome;
    size_t jobsMade = 0;                  // jobs the printer made
    size_t jobsLeft = 0;                  // and still holds afterwards
    JobState record = JobState::Unknown;  // the job's record afterwards, when one was made
    int cancelRequests = 0;
    QString news = {};  // the information told instead of a failure
  };
  const QString paused =
      "La page attend dans la file de l'imprimante « Bureau », qui est en pause : elle sortira "
      "quand l'imprimante reprendra.";
  // The cases run in order on one fixture, each after system->reset().
  const Case cases[] = {
      {"accepted", [](FakePrintSystem&) {}, {}, PrintOutcome::Printed, 1, 1, JobState::Processing},
      {"queued on a paused printer",
       [](FakePrintSystem& s) { s.answer.status = Status::Queued; },
       {},
       PrintOutcome::Waiting,
       1,
       1,
       JobState::Pending,
       0,
       paused},
      {"refused by a queue that accepts no jobs",
       [](FakePrintSystem& s) {
         // A refusal whose reason is known is named in words, without its code.
         s.answer = {Status::Refused, Refusal::NotAccepting, 0x506, {}};
       },
       {"L'impression sur l'imprimante « Bureau » a échoué : sa file d'attente n'accepte pas de "
        "nouveaux travaux."},
       PrintOutcome::NotPrinted},
      {"refused for a reason of its own",
       [](FakePrintSystem& s) {
         // An unknown reason gives the printer's name and the code as the message shows it.
         s.answer = {Status::Refused, Refusal::Other, 0x50d, {}};
       },
       {"« Bureau »", "l'erreur 0x050d"},
       PrintOutcome::NotPrinted},
      {"server stopped",
       [](FakePrintSystem& s) {
         // No printer and a lookup failure: the server is unreachable, and the message names the
         // default printer since no name is known.
         s.printer.reset();
         s.lookupFailure = {Status::Refused, Refusal::Unreachable, 0x502, {}};
       },
       {"L'impression sur l'imprimante par défaut a échoué : le service d'impression est arrêté "
        "ou injoignable."},
       PrintOutcome::NotPrinted},
      {"no default printer",
       [](FakePrintSystem& s) { s.printer.reset(); },
       {"Aucune imprimante par défaut n'est disponible."},
       PrintOutcome::NotPrinted},
      {"asks for a password",
       [](FakePrintSystem& s) {
         // The password refusal has its own wording.
         s.answer = {Status::Refused, Refusal::NeedsPassword, 0x1000, {}};
       },
       {"L'impression sur l'imprimante « Bureau » a échoué : l'imprimante demande une "
        "authentification."},
       PrintOutcome::NotPrinted},
      // Answers that come after the time limit: the job's state is asked.
      {"answers the job's creation late",
       [](FakePrintSystem& s) { s.late = FakePrintSystem::Late::JobCreation; },
       {"L'impression sur l'imprimante « Bureau » a échoué : le service d'impression ne répond "
        "pas.\n\n"},
       PrintOutcome::NotPrinted,
       1,
       0,
       JobState::Canceled,
       1},
      {"answers the document late, the job still pending",
       [](FakePrintSystem& s) { s.late = FakePrintSystem::Late::Document; },
       {"« Bureau » a échoué : le service d'impression ne répond pas.\n\n"},
       PrintOutcome::NotPrinted,
       1,
       0,
       JobState::Canceled,
       1},
      {"answers the document late, the job held",
       [](FakePrintSystem& s) {
         // The job is held when the limit passes; it is still cancelled and reported.
         s.late = FakePrintSystem::Late::Document;
         s.stateAtLimit = JobState::Held;
       },
       {"« Bureau » a échoué : le service d'impression ne répond pas.\n\n"},
       PrintOutcome::NotPrinted,
       1,
       0,
       JobState::Canceled,
       1},
      {"answers the document late, the page printed before the limit",
       [](FakePrintSystem& s) {
         // A job found completed once the limit passed counts as printed: no message, and the job
         // stays.
         s.late = FakePrintSystem::Late::Document;
         s.stateAtLimit = JobState::Completed;
       },
       {},
       PrintOutcome::Printed,
       1,
       1,
       JobState::Completed},
      {"answers the document late, the page still printing",
       [](FakePrintSystem& s) {
         s.late = FakePrintSystem::Late::Document;
         s.stateAtLimit = JobState::Processing;
       },
       {},
       PrintOutcome::Printed,
       1,
       1,
       JobState::Processing},
      {"answers the document late and leaves its cancellation unconfirmed",
       [](FakePrintSystem& s) {
         s.late = FakePrintSystem::Late::Document;
         // The cancellation is asked for but never confirmed, so the job stays and the message
         // warns that a page may still come out.
         s.confirmsCancel = false;
       },
       {"« Bureau » a échoué : le service d'impression ne répond pas. Son envoi n'a pas pu être "
        "annulé : une page peut encore sortir.\n\n"},
       PrintOutcome::NotPrinted,
       1,
       1,
       JobState::Pending,
       1},
      // No answer to the question either: the cancellation is still asked
      // for, so that a late server drops the job.
      {"answers neither the document nor the job's state",
       [](FakePrintSystem& s) {
         s.late = FakePrintSystem::Late::Document;
         s.stateAtLimit = JobState::Unknown;
         s.confirmsCancel = false;
       },
       {"« Bureau » a échoué : le service d'impression ne répond pas. Son envoi n'a pas pu être "
        "annulé : une page peut encore sortir.\n\n"},
       PrintOutcome::NotPrinted,
       1,
       1,
       JobState::Unknown,
       1},
  };
  // Declining the offer keeps each failing case at NotPrinted and out of the file dialog.
  acceptPdf = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the last case's answers, jobs, states and counters.
    system->reset();
    c.setUp(*system);
    offers.clear();
    informed.clear();
    // print() itself checks that Imprimer is up again.
    print();  // the face comes back in every case
    EXPECT_EQ(outcomes.back(), c.outcome);
    EXPECT_EQ(system->jobs.size(), c.jobsMade);
    EXPECT_EQ(system->jobsLeft(), c.jobsLeft);
    EXPECT_EQ(system->cancelRequests, c.cancelRequests);
    // A job's record stays, whatever became of it.
    if (c.jobsMade && c.record != JobState::Unknown) {
      EXPECT_EQ(system->states.at(0), c.record);
    }
    EXPECT_EQ(informed, c.news.isEmpty() ? QStringList{} : QStringList{c.news});
    if (c.message.isEmpty()) {
      EXPECT_TRUE(offers.isEmpty()) << offers.join('|').toStdString();
      continue;
    }
    // A failure is offered exactly once, whatever its cause.
    ASSERT_EQ(offers.size(), 1);
    for (const QString& part : c.message)
      EXPECT_TRUE(offers[0].contains(part)) << offers[0].toStdString();
    EXPECT_TRUE(offers[0].endsWith("Voulez-vous enregistrer la page dans un fichier PDF ?"));
    // Whatever is cancelled is cancelled before the failure is told.
    EXPECT_EQ(jobsLeftAtOffer, c.jobsLeft);
  }
  // No case reaches tell: print failures go through offerPdf or inform only.
  EXPECT_TRUE(told.isEmpty());
}

TEST_F(PrintFixture, APrintServerThatDoesNotAnswerIsGivenUpAndItsLateAnswerIgnored) {
  // Set before the first print, so the printer made then has a limit of zero and gives up on the
  // unanswered lookup at once.
  services.timeLimit = std::chrono::milliseconds(0);
  system->hangLookup = true;
  print();
  ASSERT_EQ(offers.size(), 1);
  EXPECT_TRUE(
      offers[0].contains("L'impression sur l'imprimante par défaut a échoué : le service "
                         "d'impression ne répond pas."))
      << offers[0].toStdString();
  // acceptPdf is still true here, so the failure ends in a saved PDF of more than 1000 bytes.
  EXPECT_EQ(outcomes.back(), PrintOutcome::SavedAsPdf);
  EXPECT_GT(QFileInfo(chosenPath).size(), 1000);

  // The late answer comes with the window closed but kept alive by WA_DeleteOnClose being off.
  graph.close();
  system->release();  // the answer comes after all
  // Lets queued events run so a late answer, if it were used, would show as a second offer or a
  // job.
  test::settle();
  EXPECT_EQ(offers.size(), 1);
  EXPECT_TRUE(system->jobs.empty());
  EXPECT_FALSE(printer->busy());
}

TEST_F(PrintFixture, ACancellationNotConfirmedInTimeIsReportedAsAPageThatMayComeOut) {
  // The document is answered late and the cancellation waits, so the limit passes with the cancel
  // unconfirmed.
  system->late = FakePrintSystem::Late::Document;
  system->hangCancel = true;
  acceptPdf = false;
  print();
  EXPECT_EQ(outcomes.back(), PrintOutcome::NotPrinted);
  ASSERT_EQ(offers.size(), 1);
  EXPECT_TRUE(
      offers[0].contains("ne répond pas. Son envoi n'a pas pu être annulé : une page peut "
                         "encore sortir."))
      << offers[0].toStdString();
  // After the report, the cancel goes through; the job is gone and no second message follows.
  system->releaseCancel();  // the server confirms after all, unattended
  EXPECT_EQ(system->jobsLeft(), 0u);
  EXPECT_EQ(offers.size(), 1);
}

TEST_F(PrintFixture, WhileAPrintIsSentTheWindowLivesAndASecondPressPrintsNothing) {
  system->hangLookup = true;
  press();
  release();
  // hangLookup keeps the lookup unanswered, so the job stays busy through the checks below.
  EXPECT_TRUE(printer->busy());
  EXPECT_FALSE(faceUp());  // pressed while the page is sent
  // Plotting during the job shows the window's events still run.
  plot(3);                 // the window still answers
  EXPECT_EQ(graph.curveTitle(), "Courbe de la formule de Lander");
  press();
  release();
  EXPECT_FALSE(faceUp());  // a second press leaves it pressed
  system->release();
  waitForTheEnd();
  EXPECT_TRUE(faceUp());
  // The refused press finishes first, recorded by use; the real print ends after release().
  EXPECT_EQ(outcomes, (std::vector{PrintOutcome::AlreadyPrinting, PrintOutcome::Printed}));
  // One lookup and one job: the second press asked nothing of the printing system.
  EXPECT_EQ(system->lookups, 1);
  EXPECT_EQ(system->jobs.size(), 1u);
}

TEST_F(PrintFixture, WithoutADefaultPrinterTheUserCanSaveAPdf) {
  // No default printer, so each print goes straight to the offer to save a PDF.
  system->printer.reset();
  print();
  ASSERT_EQ(offers.size(), 1);
  EXPECT_TRUE(offers[0].contains("imprimante")) << offers[0].toStdString();
  // The suggested name is the job name followed by the date.
  EXPECT_EQ(suggestions,
            QStringList{"T.R.I.X. – Pas de formule choisie pour le moment... – 2006-12-05.pdf"});
  EXPECT_EQ(outcomes.back(), PrintOutcome::SavedAsPdf);
  QFile saved(chosenPath);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("%PDF-"));

  acceptPdf = false;  // declined: no file dialog
  print();
  EXPECT_EQ(outcomes.back(), PrintOutcome::NotPrinted);
  // Declining stops before the file dialog, so no new suggestion is recorded.
  EXPECT_EQ(suggestions.size(), 1);

  acceptPdf = true;
  chosenPath.clear();  // file dialog cancelled
  print();
  EXPECT_EQ(outcomes.back(), PrintOutcome::NotPrinted);
  EXPECT_TRUE(told.isEmpty());
}

TEST_F(PrintFixture, APdfThatCannotBeWrittenIsReportedWithItsReason) {
  system->printer.reset();
  // Captured by reference, so each pass of the loop changes what the writer returns.
  PdfSaveFailure failure = PdfSaveFailure::DiskFull;
  services.writePdf = [&](const QString&, const QByteArray&, PdfWrite&) { return failure; };
  const std::pair<PdfSaveFailure, const char*> cases[] = {
      {PdfSaveFailure::DiskFull, "le disque est plein"},
      {PdfSaveFailure::FolderMissing, "le dossier choisi n'existe plus"},
      {PdfSaveFailure::NotAFile, "ce nom désigne déjà un dossier ou un périphérique"},
      {PdfSaveFailure::NotWritable, "vous n'avez pas le droit d'écrire dans ce dossier"},
      {PdfSaveFailure::NameTooLong, "ce nom de fichier est trop long pour ce disque"},
      {PdfSaveFailure::ReadOnlyDisk, "ce disque est en lecture seule"},
      {PdfSaveFailure::FileNotWritable, "vous n'avez pas le droit de modifier ce fichier"},
      {PdfSaveFailure::WriteFailed, "l'écriture sur le disque a échoué"},
  };
  // Each failure gives one told message: the fixed opening, the reason, then the chosen path.
  for (const auto& [f, reason] : cases) {
    failure = f;
    told.clear();
    print();
    EXPECT_EQ(outcomes.back(), PrintOutcome::NotPrinted);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Le fichier PDF n'a pas pu être enregistré : ") +
                                   QString::fromUtf8(reason)))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(chosenPath));
  }
  // A failed save leaves the window open.
  EXPECT_TRUE(graph.isVisible());
}

// Ctrl+S and the chart panel's menu save the page a print would send, by
// the no-printer path's dialog and writer, without asking a printer.
TEST_F(PrintFixture, CtrlSAndTheChartsMenuSaveThePrintedPageAsAPdf) {
  // The window must be active for the Ctrl+S shortcut to reach it.
  graph.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&graph));
  plot(2);
  QTest::keyClick(&graph, Qt::Key_S, Qt::ControlModifier);
  waitForTheEnd();
  ASSERT_EQ(outcomes, std::vector{PrintOutcome::SavedAsPdf});
  EXPECT_TRUE(offers.isEmpty());
  // No lookup: a save never asks the printing system.
  EXPECT_EQ(system->lookups, 0);
  EXPECT_EQ(suggestions, QStringList{"T.R.I.X. – Courbe de la formule de Epley – 2006-12-05.pdf"});
  // The printer keeps the path of the last PDF it wrote.
  EXPECT_EQ(printer->lastPdfFile(), chosenPath);
  expectCells([](int f, int k) { return k == 5 || f == 2; });

  // A right click anywhere on the chart panel offers the same.
  QWidget* chart = find("Picture1");
  const QPoint at = chart->rect().center();
  // A mouse context-menu event at the panel's centre, sent straight to the panel.
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
  QApplication::sendEvent(chart, &e);
  // The menu opened by the event is the popup Qt reports as active.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), "Enregistrer en PDF…");
  const QString first = chosenPath;
  // The menu's save goes to a second file, so both saves can be compared with the print.
  chosenPath = dir.filePath("menu.pdf");
  // Clicks the only action at the centre of its geometry.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
  waitForTheEnd();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes.back(), PrintOutcome::SavedAsPdf);

  // The same page as the one printed, text and drawing.
  print();
  ASSERT_EQ(system->documents.size(), 1u);
  const QString printed = sentFile("printed.pdf");
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdftotext.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  auto text = [&](const QString& pdf) { return run(pdftotext, {"-layout", pdf, "-"}); };
  // At 40 dots per inch, -singlefile writes one image named the PDF's path plus ".png", which is
  // then loaded.
  auto picture = [&](const QString& pdf) {
    run(pdftoppm, {"-r", "40", "-png", "-singlefile", pdf, pdf});
    return QImage(pdf + ".png");
  };
  EXPECT_TRUE(text(first).contains("Courbe de la formule de Epley"));
  // Each saved file must match the printed one in laid-out text and in pixels.
  for (const QString& saved : {first, chosenPath}) {
    EXPECT_EQ(text(saved), text(printed)) << saved.toStdString();
    const QImage image = picture(saved);
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(image, picture(printed)) << saved.toStdString();
  }
}

TEST_F(PrintFixture, ASaveOnDemandKeepsTheWindowUsableAndReportsItsFailure) {
  // The writer blocks until letWrite is set, keeping the save busy during the checks.
  std::promise<void> letWrite;
  std::shared_future<void> written = letWrite.get_future().share();
  PdfSaveFailure failure = PdfSaveFailure::ReadOnlyDisk;
  services.writePdf = [&, written](const QString&, const QByteArray& pdf, PdfWrite&) {
    written.wait();
    // WriteFailed would show that the bytes handed to the writer were not a PDF.
    return pdf.startsWith("%PDF-") ? failure : PdfSaveFailure::WriteFailed;
  };
  // The signal is emitted directly, as the window does on Ctrl+S or the menu.
  emit graph.pdfRequested();
  EXPECT_TRUE(printer->busy());
  plot(3);  // the window still answers
  EXPECT_EQ(graph.curveTitle(), "Courbe de la formule de Lander");
  // A second save and a print press during the save are both refused as AlreadyPrinting.
  emit graph.pdfRequested();
  press();
  release();
  // Only now does the first save's write end, with ReadOnlyDisk.
  letWrite.set_value();
  waitForTheEnd();
  EXPECT_EQ(outcomes, (std::vector{PrintOutcome::AlreadyPrinting, PrintOutcome::AlreadyPrinting,
                                   PrintOutcome::NotPrinted}));
  EXPECT_TRUE(system->jobs.empty());
  ASSERT_EQ(told.size(), 1);
  // The path follows the reason after a blank line.
  EXPECT_EQ(told[0],
            "Le fichier PDF n'a pas pu être enregistré : ce disque est en lecture seule.\n\n" +
                chosenPath);
  EXPECT_FALSE(printer->busy());

  // Cancelled in the dialog: nothing written, nothing told.
  chosenPath.clear();
  emit graph.pdfRequested();
  waitForTheEnd();
  EXPECT_EQ(outcomes.back(), PrintOutcome::NotPrinted);
  // A cancelled dialog adds nothing to told.
  EXPECT_EQ(told.size(), 1);
}

// Characters some file systems refuse, and line breaks and tabs, each become '-'; a plain hyphen
// and dots stay, and an empty title leaves two spaces between the dashes.
TEST(PdfName, IsTheJobNameAndTheDateWithoutWhatFileSystemsRefuse) {
  const QDate date(2026, 12, 13);
  const std::pair<const char*, const char*> cases[] = {
      {"Courbe de la formule de Epley",
       "T.R.I.X. – Courbe de la formule de Epley – 2026-12-13.pdf"},
      {"Courbe de la formule de Maurice et Ridin - Haut du corps",
       "T.R.I.X. – Courbe de la formule de Maurice et Ridin - Haut du corps – 2026-12-13.pdf"},
      {"Pas de formule choisie pour le moment...",
       "T.R.I.X. – Pas de formule choisie pour le moment... – 2026-12-13.pdf"},
      {"Séries/Longues", "T.R.I.X. – Séries-Longues – 2026-12-13.pdf"},
      {"a\\b:c*d?e\"f<g>h|i", "T.R.I.X. – a-b-c-d-e-f-g-h-i – 2026-12-13.pdf"},
      {"ligne\nsuivante\ttab", "T.R.I.X. – ligne-suivante-tab – 2026-12-13.pdf"},
      {"", "T.R.I.X. –  – 2026-12-13.pdf"},
  };
  for (const auto& [title, name] : cases)
    EXPECT_EQ(SheetPrinter::pdfName(QString::fromUtf8(title), date), QString::fromUtf8(name))
        << title;
}

TEST(PdfFile, ReplacesAFileWholeAndRefusesFoldersDevicesAndVanishedFolders) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.pdf");
  const QByteArray first(5000, 'a'), second(3000, 'b');
  // A 5000-byte file, then a 3000-byte one: the read below must hold only the second, no tail of
  // the first.
  EXPECT_EQ(savePdfFile(path, first), PdfSaveFailure::None);
  EXPECT_EQ(savePdfFile(path, second), PdfSaveFailure::None);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), second);

  const QString folder = dir.filePath("dossier.pdf");
  ASSERT_TRUE(QDir().mkdir(folder));
  // A folder is refused and left as it was.
  EXPECT_EQ(savePdfFile(folder, first), PdfSaveFailure::NotAFile);
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // A character device is refused as NotAFile and stays a device.
  if (QFileInfo::exists("/dev/full")) {
    EXPECT_EQ(savePdfFile("/dev/full", first), PdfSaveFailure::NotAFile);
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
  }

  const QString gone = dir.filePath("parti/page.pdf");
  // A missing parent folder gives FolderMissing and creates nothing.
  EXPECT_EQ(savePdfFile(gone, first), PdfSaveFailure::FolderMissing);
  EXPECT_FALSE(QFileInfo::exists(gone));
}

// The cause of a failed save as the file system tells it, for a new and an
// existing target; the probe is the test's, so that root sees every cause.
TEST(PdfFile, TheFileSystemNamesTheCauseOfAFailedSave) {
  QTemporaryDir dir;
  const QString existing = dir.filePath("page.pdf"), fresh = dir.filePath("neuf.pdf");
  ASSERT_EQ(savePdfFile(existing, QByteArray(100, 'a')), PdfSaveFailure::None);
  // The probe is given encoded bytes, so the expected folder is encoded the same way.
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  struct Case {
    const char* name;
    QString path;
    bool readOnly;
    long nameMax;
    bool fileWritable, folderWritable;
    PdfSaveFailure cause;
  };
  using F = PdfSaveFailure;
  // "neuf.pdf" is 8 bytes, so a longest name of 7 refuses it and 8 takes it; 0 means no known
  // limit. A name too long wins over a read-only disk, and a missing folder wins over every other
  // cause.
  const Case cases[] = {
      {"new, nothing to tell", fresh, false, 255, true, true, F::None},
      {"existing, nothing to tell", existing, false, 255, true, true, F::None},
      {"new, name too long", fresh, false, 7, true, true, F::NameTooLong},
      {"existing, name too long, on a read-only disk", existing, true, 7, false, false,
       F::NameTooLong},
      {"longest name taken", fresh, false, 8, true, true, F::None},
      {"no known longest name", fresh, false, 0, true, true, F::None},
      {"new, read-only disk", fresh, true, 255, true, false, F::ReadOnlyDisk},
      {"existing, read-only disk", existing, true, 255, false, false, F::ReadOnlyDisk},
      {"existing, not the user's to write", existing, false, 255, false, true, F::FileNotWritable},
      {"new, where a file may not be written", fresh, false, 255, false, true, F::None},
      {"new, folder not the user's", fresh, false, 255, true, false, F::NotWritable},
      {"existing, folder not the user's", existing, false, 255, true, false, F::NotWritable},
      {"folder gone", dir.filePath("parti/page.pdf"), true, 1, false, false, F::FolderMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files::Probe probe;
    // readOnly and nameMax must be asked about the folder, never the file.
    probe.readOnly = [&](const std::string& f) {
      EXPECT_EQ(f, folder);
      return c.readOnly;
    };
    probe.nameMax = [&](const std::string& f) {
      EXPECT_EQ(f, folder);
      return c.nameMax;
    };
    // The folder's write right and the file's are told apart by path.
    probe.writable = [&](const std::string& p) {
      return p == folder ? c.folderWritable : c.fileWritable;
    };
    EXPECT_EQ(causeOfFailedSave(c.path, probe), c.cause);
  }
}

// The same causes, found on the running system.
TEST(PdfFile, ALongNameAReadOnlyDiskAndAFileOfAnotherAreNamed) {
  QTemporaryDir dir;
  // 254 characters plus ".pdf" is too long for the disk's names.
  const QString tooLong = dir.filePath(QString(254, 'x') + ".pdf");  // 258 bytes
  EXPECT_EQ(savePdfFile(tooLong, QByteArray(100, 'a')), PdfSaveFailure::NameTooLong);
  // The refused save leaves no file, hidden or not.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});

  if (geteuid() != 0) {  // root may write anything
    const QString kept = dir.filePath("garde.pdf");
    ASSERT_EQ(savePdfFile(kept, QByteArray(100, 'a')), PdfSaveFailure::None);
    // An owner-read-only file: writing it again is FileNotWritable.
    QFile::setPermissions(kept, QFile::ReadOwner);
    EXPECT_EQ(savePdfFile(kept, QByteArray(100, 'b')), PdfSaveFailure::FileNotWritable);
    // A folder without write right: a new file in it is NotWritable.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(savePdfFile(dir.filePath("neuf.pdf"), QByteArray(100, 'b')),
              PdfSaveFailure::NotWritable);
    // Gives the folder its rights back, so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  const QString where = dir.filePath("disque");
  ASSERT_TRUE(QDir().mkdir(where));
  // Mounted on the empty folder; skipped when the test may not mount.
  test::SmallDisk disk(QFile::encodeName(where).toStdString());
  if (!disk.mounted())
    GTEST_SKIP() << "no read-only disk: mounting a tmpfs needs the right to mount";
  const QString old = where + "/page.pdf";
  ASSERT_EQ(savePdfFile(old, QByteArray(100, 'a')), PdfSaveFailure::None);
  // The disk is made read-only after one file was written, so both an existing and a new target
  // are tried.
  ASSERT_TRUE(disk.makeReadOnly());
  EXPECT_EQ(savePdfFile(old, QByteArray(100, 'b')), PdfSaveFailure::ReadOnlyDisk);
  EXPECT_EQ(savePdfFile(where + "/neuf.pdf", QByteArray(100, 'b')), PdfSaveFailure::ReadOnlyDisk);
}

TEST(PdfFile, TheSaveDialogOpensInDocumentsWhenThereIsOne) {
  QTemporaryDir home;
  // Both variables are saved first and put back at the end, so later tests see the real home.
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  // The config folder is pointed into the temporary home, so the user's own folder settings are
  // not read.
  qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
  // Without a Documents folder the dialog opens in home.
  EXPECT_EQ(pdfFolder(), home.path());
  ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
  EXPECT_EQ(pdfFolder(), home.filePath("Documents"));
  qputenv("HOME", oldHome);
  // A variable that was unset before is unset again, not set to empty.
  if (oldConfig.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(PdfFile, AFullDiskLeavesTheExistingFileIntactAndNoBrokenOne) {
  QTemporaryDir dir;
  // The disk's size is 64 KiB, per the skip message.
  const test::SmallDisk disk(QFile::encodeName(dir.path()).toStdString());
  if (!disk.mounted())
    GTEST_SKIP() << "no small disk: mounting a 64 KiB tmpfs needs the right to mount";

  const QString path = dir.filePath("page.pdf");
  const QByteArray old(10000, 'o');
  ASSERT_EQ(savePdfFile(path, old), PdfSaveFailure::None);
  // 10000 bytes for the page plus 32 KiB of filler leaves about 20 KiB of the 64.
  QFile filler(dir.filePath("filler"));  // about 20 KiB stay free
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
  filler.write(QByteArray(32 * 1024, 'f'));
  filler.close();
  // Both sizes are larger than the space left.
  for (const int size : {40000, 200000}) {  // written at the commit, or at once
    SCOPED_TRACE(size);
    EXPECT_EQ(savePdfFile(path, QByteArray(size, 'n')), PdfSaveFailure::DiskFull);
  }
  filler.remove();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The old page is intact, and no temporary file, hidden or not, is left beside it.
  EXPECT_EQ(f.readAll(), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.pdf"});
}

// A paint device that keeps where texts and lines land, in its dots.
class PaperRecorder : public QPaintDevice {
 public:
  // At 1200 dots per inch one twip is 1200 / 1440 of a dot.
  static constexpr int kDpi = 1200;
  struct Text {
    QString text;
    QPointF baseline;
  };
  // Text and its baseline, in device dots, in drawing order.
  std::vector<Text> texts;
  std::vector<QLineF> lines;

  PaperRecorder() : engine_(this) {}
  // Returns the mutable engine from a const method, as QPaintDevice requires.
  QPaintEngine* paintEngine() const override { return &engine_; }

  // Every baseline where exactly this text was drawn; empty when it never was.
  std::vector<QPointF> at(const QString& text) const {
    std::vector<QPointF> found;
    for (const Text& t : texts)
      if (t.text == text) found.push_back(t.baseline);
    return found;
  }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        // 210 mm is about 8.27 inches, which at 1200 dots per inch is 9921 dots; the height, about
        // 11.69 inches, gives 14031.
        return 9921;  // A4
      case PdmHeight:
        return 14031;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return kDpi;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        // Qt asks for the ratio multiplied by its scale, so a ratio of 1 returns the scale itself.
        return static_cast<int>(devicePixelRatioFScale());
      default:
        // Every other metric is 0.
        return 0;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    // Declaring every feature keeps QPainter from emulating, so text and lines arrive whole at
    // drawTextItem and drawLines.
    explicit Engine(PaperRecorder* r) : QPaintEngine(AllFeatures), r_(r) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& s) override {
      // Keeps the painter's current transform so positions are recorded in device dots, not
      // painter coordinates.
      if (s.state() & DirtyTransform) t_ = s.transform();
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
      // The point given is the text's baseline start, mapped to dots.
      r_->texts.push_back({ti.text(), t_.map(p)});
    }
    void drawLines(const QLineF* lines, int n) override {
      for (int i = 0; i < n; ++i) r_->lines.push_back(t_.map(lines[i]));
    }
    // Pictures, paths, polygons, rectangles and ellipses are drawn into nothing and not recorded.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}

   private:
    PaperRecorder* r_;
    QTransform t_;
  };
  // Mutable because paintEngine is const.
  mutable Engine engine_;
};

struct SheetOnPaper : ::testing::Test {
  PrintSheet sheet;
  void SetUp() override {
    // A sheet with a title, no curve and the cells of the starting grid, at the fixed moment.
    sheet.fill(
        sheetContent(QStringLiteral("Courbe de la formule de Epley"), {}, computedCells("100", 5)),
        QDateTime(QDate(2006, 12, 5), QTime(9, 5, 3)));
  }
  // The rule under the title, the longest horizontal line of the page.
  static QLineF rule(const PaperRecorder& paper) {
    QLineF longest;
    for (const QLineF& l : paper.lines)
      if (l.dy() == 0 && l.length() > longest.length()) longest = l;
    return longest;
  }
};

TEST_F(SheetOnPaper, PrintsAtTrueSizeWhenItFitsAndShrinksOnlyWhenItDoesNot) {
  // Sizes are in twips, 1440 to the inch: 11460 wide is about 7.96 inches.
  const QSizeF content = sheet.contentSizeTw();
  EXPECT_NEAR(content.width(), 11460, 15);  // up to the right edge of the table
  EXPECT_NEAR(content.height(), 13670, 15);
  const double inch = PaperRecorder::kDpi;

  // A4 printable to the edges: true size, from the corner of the area.
  {
    PaperRecorder paper;
    QPainter p(&paper);
    // The area is in twips; inch gives the device's dots per inch.
    sheet.paintOnPaper(p, inch, QRectF(0, 0, PrintSheet::kA4WidthTw, PrintSheet::kA4HeightTw));
    p.end();
    // At true size the rule is 11400 twips, 11400 / 1440 = 7.92 inches, starting at the page's
    // left edge.
    EXPECT_NEAR(rule(paper).length() / inch, 11400.0 / 1440, 1e-6);  // 7,92 inches
    EXPECT_NEAR(rule(paper).x1(), 0, 1e-6);
  }
  // A4 less quarter-inch margins is narrower than the content: scaled down
  // to its width, from the area's corner.
  {
    // 360 twips is a quarter inch on each side.
    const QRectF area(360, 360, PrintSheet::kA4WidthTw - 720, PrintSheet::kA4HeightTw - 720);
    const double scale = sheetScale(content, area.size());
    // The scale is set by the width here: area width over content width, below 1.
    EXPECT_NEAR(scale, area.width() / content.width(), 1e-9);
    EXPECT_LT(scale, 1);
    PaperRecorder paper;
    QPainter p(&paper);
    sheet.paintOnPaper(p, inch, area);
    p.end();
    EXPECT_NEAR(rule(paper).length() / inch, 11400.0 / 1440 * scale, 1e-6);
    // The shrunk page starts at the area's corner: 0.25 inch, 300 dots at 1200 dpi.
    EXPECT_NEAR(rule(paper).x1(), 0.25 * inch, 1e-6);
  }
}

// Elements are found by name: no two share one, and each lies on the sheet.
TEST_F(SheetOnPaper, EveryElementHasItsOwnNameAndLiesOnTheSheet) {
  QSet<QString> names;
  // The sheet's own size in twips, turned into the box its elements' boxes must lie in.
  const QRect sheetBox(QPoint(0, 0), twSize(PrintSheet::kWidthTw, PrintSheet::kHeightTw));
  for (const SheetElement& e : sheet.page()) {
    EXPECT_FALSE(names.contains(e.name)) << e.name.toStdString();
    names.insert(e.name);
    EXPECT_TRUE(sheetBox.contains(e.box)) << e.name.toStdString();
    // Lookup by name returns this very element, not a copy.
    EXPECT_EQ(sheet.element(e.name), &e);
  }
  EXPECT_EQ(sheet.element("Rst13J"), sheet.cell(13, 10));
  EXPECT_EQ(sheet.element("Rst11K"), nullptr);  // rows past J are never printed
}

// Margins in hundredths of a millimetre, as the printer gives them; a point
// of a page description is 2540 / 72 of them.
TEST(PrintableArea, ImpossibleMarginsCountAsNoneAndOthersAreObeyed) {
  const QRectF page(0, 0, PrintSheet::kA4WidthTw, PrintSheet::kA4HeightTw);
  // An inch is 1440 twips and 2540 hundredths of a millimetre.
  const double tw = 1440.0 / 2540.0;  // twips in a hundredth of a millimetre
  // Points to hundredths of a millimetre, rounded: e.g. 100 points is 3528.
  const auto pt = [](double points) { return static_cast<int>(std::lround(points * 2540 / 72)); };
  struct Case {
    const char* name;
    printing::Margins margins;
    QRectF area;
  };
  // Margins are left, top, right, bottom of a 21000 by 29700 paper: e.g. {500, 1000, 1500, 2000}
  // leaves a width of the page less 2000 and a height less 3000.
  const Case cases[] = {
      {"none", {}, page},
      {"a quarter inch each side", {635, 635, 635, 635}, page.adjusted(360, 360, -360, -360)},
      {"uneven but possible",
       {500, 1000, 1500, 2000},
       QRectF(500 * tw, 1000 * tw, page.width() - 2000 * tw, page.height() - 3000 * tw)},
      {"exactly half the width",
       {5250, 0, 5250, 0},
       QRectF(5250 * tw, 0, page.width() / 2, page.height())},
      {"a margin beyond the paper counts as none",
       {-300, -300, 635, 635},
       QRectF(0, 0, page.width() - 360, page.height() - 360)},
      // ImageableArea "500 700 100 100": the area's corners swapped.
      {"inverted", {pt(500), 21000 - pt(100), 29700 - pt(100), pt(700)}, page},
      // ImageableArea "0 0 35 42": a stamp.
      {"a stamp", {0, 29700 - pt(42), 21000 - pt(35), 0}, page},
      {"empty", {10500, 0, 10500, 0}, page},
      {"narrower than half the width", {5300, 0, 5300, 0}, page},
      {"shorter than half the height", {0, 7500, 0, 7500}, page},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QRectF area = printableAreaTw(c.margins);
    EXPECT_NEAR(area.left(), c.area.left(), 1e-6);
    EXPECT_NEAR(area.top(), c.area.top(), 1e-6);
    EXPECT_NEAR(area.width(), c.area.width(), 1e-6);
    EXPECT_NEAR(area.height(), c.area.height(), 1e-6);
  }
}

TEST_F(SheetOnPaper, RowCaptionsStandOnTheBaselineOfTheirNumbers) {
  PaperRecorder paper;
  QPainter p(&paper);
  sheet.paintOnPaper(p, PaperRecorder::kDpi,
                     QRectF(0, 0, PrintSheet::kA4WidthTw, PrintSheet::kA4HeightTw));
  p.end();
  // Each caption must appear once, on the same baseline as the numbers of its row.
  for (int k = 1; k <= 10; ++k) {
    // rowCaption's bytes are UTF-8, converted with their size.
    const QString caption =
        QString::fromUtf8(rowCaption(k).data(), static_cast<qsizetype>(rowCaption(k).size()));
    const auto captions = paper.at(caption);
    ASSERT_EQ(captions.size(), 1u) << caption.toStdString();
    for (int f : {1, 7, 13}) {
      // Several cells may hold the same text, so every match is tried.
      const auto numbers = paper.at(sheet.cell(f, k)->text());
      ASSERT_FALSE(numbers.empty());
      // The one of this cell: the number to the right of its column's left.
      bool found = false;
      for (const QPointF& n : numbers)
        if (std::abs(n.y() - captions[0].y()) < 1e-6) found = true;
      EXPECT_TRUE(found) << caption.toStdString() << " / " << f;
    }
  }
}

TEST(PrintingSystem, NothingOfItIsLoadedBeforeTheFirstPrintToIt) {
  auto loaded = [](const char* library) {
    // The process's mapped files, which list each loaded shared library by path.
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains(library);
  };
  if (!QFileInfo::exists("/proc/self/maps")) GTEST_SKIP() << "no /proc";
  // A PDF of the page, as the no-printer path writes it.
  PrintSheet sheet;
  sheet.fill(sheetContent(QStringLiteral("Titre"), {}, computedCells("100", 5)),
             QDateTime::currentDateTime());
  // A PDF of the page, made before any library check.
  EXPECT_TRUE(sheet.pdf({}, QStringLiteral("Titre")).startsWith("%PDF-"));
  // Getting the program's printing service must not load the printing system either.
  const std::shared_ptr<printing::PrintService> service = PrintServices::system().printing;
  ASSERT_TRUE(service);
  EXPECT_FALSE(loaded("libcups.so"));
  EXPECT_FALSE(loaded("PrintSupport"));

  // The first question to the printing system loads it. No server answers
  // on that port, so whatever the machine's printers, none is used.
  qputenv("CUPS_SERVER", "127.0.0.1:9");
  printing::Attempt attempt;
  const printing::Lookup lookup = service->defaultPrinter(attempt);
  qunsetenv("CUPS_SERVER");
  // No printer with a NoPrinter status means the library could not be loaded.
  if (!lookup.printer && lookup.failure.status == Status::NoPrinter)
    GTEST_SKIP() << "the CUPS client library is not installed";
  EXPECT_TRUE(loaded("libcups.so"));
  EXPECT_FALSE(lookup.printer);
  // The lookup reached no server, so it fails as Unreachable and no printer is returned.
  EXPECT_EQ(lookup.failure.refusal, Refusal::Unreachable);
}

}  // namespace
