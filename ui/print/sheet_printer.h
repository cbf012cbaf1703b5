#pragma once
// Prints the results sheet on the default printer of the printing system,
// and says so when it cannot: no printer, a printer that refuses the page,
// a print server that does not answer. Each of these offers to save the
// page as a PDF file instead; the user may also save it so on demand. A page
// that waits on a paused printer is told as waiting.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "ui/print/pdf_file.h"
#include "ui/print/print_sheet.h"
#include "platform/printing.h"

namespace trix {

class OffThreadCall;

// What printing needs from the system; tests replace each part.
struct PrintServices {
  // The clock; the system time when empty.
  std::function<QDateTime()> now;
  // The printing system; none at all when null.
  std::shared_ptr<printing::PrintService> printing;
  // How long the print server has to answer, the lookup of the default
  // printer and the submission together.
  std::chrono::milliseconds timeLimit{10000};
  // Past the limit, how long a submission has to find out what became of
  // its job, and to cancel it when it still waits, before the outcome is
  // reported (with room to show it within 5 s).
  std::chrono::milliseconds grace{4500};
  // Once the program is ending, how long a save has left to write its file.
  std::chrono::milliseconds endLimit{10000};
  // Asks whether to save the page as a PDF file instead; true for yes.
  std::function<bool(QWidget* parent, const QString& message)> offerPdf;
  // The file to save to, proposing `suggestedName`; empty when cancelled.
  std::function<QString(QWidget* parent, const QString& suggestedName)> choosePdfFile;
  // Tells the user that the page could not be saved.
  std::function<void(QWidget* parent, const QString& message)> tell;
  // Tells the user what became of a print that is no failure.
  std::function<void(QWidget* parent, const QString& message)> inform;
  // Writes the PDF file, off the window thread; savePdfFile when empty.
  std::function<PdfSaveFailure(const QString& path, const QByteArray& pdf, PdfWrite& write)>
      writePdf;

  // The clock, the system's printing service, modal dialogs, the disk.
  static PrintServices system();
};

enum class PrintOutcome {
  Printed,  // the printer took the page: it is printed or printing
  Waiting,  // the page waits in the queue of a paused printer: it prints on resuming
  SavedAsPdf,
  NotPrinted,
  AlreadyPrinting,  // asked while a print or a save was under way: refused, nothing done
};

// Prints the sheet, or saves it, as a job: the printing system and the disk
// are worked off the window thread, and the end is told by finished(). One
// job at a time.
class SheetPrinter : public QObject {
  Q_OBJECT
 public:
  explicit SheetPrinter(PrintServices services = PrintServices::system(),
                        QObject* parent = nullptr);
  ~SheetPrinter() override;

  // Fills the sheet with `content`, stamped with the clock's time, and
  // starts sending it to the default printer; returns at once. The dialogs
  // the job needs are modal and belong to `parent`. False, and nothing
  // done, while a job is under way.
  bool print(const SheetContent& content, QWidget* parent);

  // Fills the sheet as print() does and starts saving the page as a PDF
  // file of the user's choice, placed from the corner of an A4 page, as
  // when no printer answers.
  bool savePdf(const SheetContent& content, QWidget* parent);

  // The program is ending: the job shows no dialog any more. A print is
  // given up as at its time limit (a job that still waits is cancelled);
  // a save goes on for `endLimit`, after which it is given up, its
  // temporary file removed, and pageLost() emitted.
  void windUp();

  bool busy() const { return stage_ != Stage::Idle; }
  // The printer the last print went to, or was refused by (empty when none).
  const QString& lastPrinter() const { return lastPrinter_; }
  // The file the page was last saved to.
  const QString& lastPdfFile() const { return lastPdfFile_; }
  // The job's timer: the print server's time limit, and the time a save has
  // once the program ends. For tests to tick.
  QTimer* limitTimer() { return &limitTimer_; }
  // The sheet, made at the first print.
  PrintSheet* sheet() const { return sheet_.get(); }

  // The job name of a print: "T.R.I.X. – " and the curve's title.
  static QString jobName(const QString& title);
  // The name proposed for a saved page: the job name and the date,
  // "T.R.I.X. – Courbe de la formule de Epley – 2026-12-13.pdf", with the
  // characters that some file system refuses in a name replaced by "-".
  static QString pdfName(const QString& title, const QDate& date);
  // The French message of a print that did not reach a printer.
  static QString failureText(const printing::Outcome& outcome);
  // The French message of a page that waits on a paused printer.
  static QString waitingText(const printing::Outcome& outcome);

 signals:
  // The job has ended (never AlreadyPrinting).
  void finished(trix::PrintOutcome outcome);
  // A save the user confirmed did not reach the disk while the program
  // ended (it failed, or was given up); nothing of it is left on the disk.
  void pageLost(const QString& path);

 private:
  enum class Stage { Idle, LookingUp, Submitting, Asking, Saving };

  // Starts `work` off the window thread; `done` runs on its end, unless
  // the call is dropped first.
  void run(std::function<void()> work, void (SheetPrinter::*done)());
  // Forgets the call under way: it goes on unattended, and its end is told
  // to no one.
  void dropCall();
  void lookedUp();
  void submitted();
  void written();
  void limitPassed();
  // Past the limit: the submission has the grace to learn what became of
  // its job.
  void startOvertime();
  // What the printing system said, told; a failure offers the PDF file.
  void reportPrint(const printing::Outcome& outcome);
  // Asks for a file and starts writing the page to it.
  void saveAs();
  void finish(PrintOutcome outcome);
  bool start(const SheetContent& content, QWidget* parent);
  // Fills the sheet, made at the first use, stamped with the clock's time.
  void fill(const SheetContent& content);
  QDateTime now() const;

  PrintServices services_;
  std::unique_ptr<PrintSheet> sheet_;
  QString lastPrinter_;
  QString lastPdfFile_;
  QTimer limitTimer_;
  Stage stage_ = Stage::Idle;
  bool ending_ = false;  // the program is ending: no dialog any more

  // The job under way.
  QPointer<QWidget> parent_;
  QString title_;
  QByteArray pdf_;  // the page sent to the printer; empty when none was found
  QString path_;    // the file being written
  OffThreadCall* call_ = nullptr;
  std::shared_ptr<printing::Attempt> attempt_;
  std::shared_ptr<std::optional<printing::Lookup>> lookup_;
  std::shared_ptr<std::optional<printing::Outcome>> outcome_;
  std::shared_ptr<std::optional<PdfSaveFailure>> failure_;
  std::shared_ptr<PdfWrite> write_;
  std::optional<printing::Printer> printer_;
  bool overtime_ = false;
};

}  // namespace trix
