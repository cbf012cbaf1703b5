#pragma once
// Prints the results sheet on the default printer of the printing system,
// and says so when it cannot: no printer, a printer that refuses the page,
// a print server that does not answer. Each of these offers to save the
// page as a PDF file instead; the user may also save it so on demand. A page
// that waits on a paused printer is told as waiting.

#include <QDateTime>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "ui/print/pdf_file.h"
#include "ui/print/print_sheet.h"
#include "platform/printing.h"

namespace trix {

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
  // Asks whether to save the page as a PDF file instead; true for yes.
  std::function<bool(QWidget* parent, const QString& message)> offerPdf;
  // The file to save to, proposing `suggestedName`; empty when cancelled.
  std::function<QString(QWidget* parent, const QString& suggestedName)> choosePdfFile;
  // Tells the user that the page could not be saved.
  std::function<void(QWidget* parent, const QString& message)> tell;
  // Tells the user what became of a print that is no failure.
  std::function<void(QWidget* parent, const QString& message)> inform;
  // Writes the PDF file; savePdfFile when empty.
  std::function<PdfSaveFailure(const QString& path, const QByteArray& pdf)> writePdf;

  // The clock, the system's printing service, modal dialogs, the disk.
  static PrintServices system();
};

enum class PrintOutcome {
  Printed,  // the printer took the page: it is printed or printing
  Waiting,  // the page waits in the queue of a paused printer: it prints on resuming
  SavedAsPdf,
  NotPrinted,
  AlreadyPrinting,  // asked again while a print was being sent: nothing more is done
};

class SheetPrinter {
 public:
  explicit SheetPrinter(PrintServices services = PrintServices::system());
  ~SheetPrinter();

  // Fills the sheet with `content`, stamped with the clock's time, and
  // prints it. While the printing system works the event loop keeps
  // running; meanwhile a second call does nothing. `parent` owns the
  // dialogs.
  PrintOutcome print(const SheetContent& content, QWidget* parent);

  // Fills the sheet as print() does and saves the page as a PDF file of the
  // user's choice, placed from the corner of an A4 page, as when no printer
  // answers. While the disk works the event loop keeps running; meanwhile
  // a print or a second save does nothing.
  PrintOutcome savePdf(const SheetContent& content, QWidget* parent);

  bool busy() const { return busy_; }
  // The printer the last print went to, or was refused by (empty when none).
  const QString& lastPrinter() const { return lastPrinter_; }
  // The file the page was last saved to.
  const QString& lastPdfFile() const { return lastPdfFile_; }
  // The timer of the print server's time limit, for tests to tick.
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

 private:
  // Sends the page; the outcome, and the PDF document sent (empty when no
  // printer was found).
  printing::Outcome send(const QString& title, QByteArray& pdf);
  PrintOutcome offerPdf(const printing::Outcome& why, const QString& title, const QByteArray& pdf,
                        QWidget* parent);
  // Asks for a file and writes `pdf` to it, or the page made from the
  // paper's corner when `pdf` is empty, the event loop running.
  PrintOutcome saveAs(const QString& title, QByteArray pdf, QWidget* parent);
  // Fills the sheet, made at the first use, stamped with the clock's time.
  void fill(const SheetContent& content);
  QDateTime now() const;

  PrintServices services_;
  std::unique_ptr<PrintSheet> sheet_;
  QString lastPrinter_;
  QString lastPdfFile_;
  QTimer limitTimer_;
  bool busy_ = false;
  bool ending_ = false;  // the program ended while a print was being sent
};

}  // namespace trix
