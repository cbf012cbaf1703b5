#include "ui/print/sheet_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <algorithm>

#include "ui/toolkit/off_thread.h"

namespace trix {

namespace {

using printing::Outcome;
using printing::Refusal;
using printing::Status;

QString refusalText(const Outcome& o) {
  if (o.status == Status::NoAnswer) return QStringLiteral("le service d'impression ne répond pas");
  switch (o.refusal) {
    case Refusal::NotAccepting:
      return QStringLiteral("sa file d'attente n'accepte pas de nouveaux travaux");
    case Refusal::NoSuchPrinter:
      return QStringLiteral("cette imprimante n'existe plus");
    case Refusal::Unreachable:
      return QStringLiteral("le service d'impression est arrêté ou injoignable");
    case Refusal::NotAllowed:
      return QStringLiteral("vous n'avez pas le droit d'y imprimer");
    case Refusal::NeedsPassword:
      return QStringLiteral("l'imprimante demande une authentification");
    case Refusal::FormatRefused:
      return QStringLiteral("elle n'accepte pas les documents PDF");
    case Refusal::Busy:
      return QStringLiteral("elle est occupée pour le moment");
    case Refusal::PrinterFault:
      return QStringLiteral("elle signale une panne");
    case Refusal::None:
    case Refusal::Other:
      break;
  }
  return QStringLiteral("le service d'impression a répondu par l'erreur 0x%1")
      .arg(o.code, 4, 16, QLatin1Char('0'));
}

}  // namespace

PrintServices PrintServices::system() {
  PrintServices s;
  s.now = [] { return QDateTime::currentDateTime(); };
  s.printing = printing::systemPrintService();
  s.offerPdf = [](QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Impression"), message,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setTextFormat(Qt::PlainText);  // names of printers and files are shown as they are
    return box.exec() == QMessageBox::Yes;
  };
  s.choosePdfFile = [](QWidget* parent, const QString& suggestedName) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer la page en PDF"),
                                        QDir(pdfFolder()).filePath(suggestedName),
                                        QStringLiteral("Documents PDF (*.pdf)"), nullptr,
                                        // Qt's own dialog speaks French; the desktop's may not.
                                        QFileDialog::DontUseNativeDialog);
  };
  s.tell = [](QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Enregistrement"), message,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  };
  s.inform = [](QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Impression"), message,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  };
  s.writePdf = [](const QString& path, const QByteArray& pdf) { return savePdfFile(path, pdf); };
  return s;
}

SheetPrinter::SheetPrinter(PrintServices services) : services_(std::move(services)) {}

SheetPrinter::~SheetPrinter() = default;

QString SheetPrinter::jobName(const QString& title) {
  return QStringLiteral("T.R.I.X. – ") + title;
}

QString SheetPrinter::failureText(const Outcome& o) {
  if (o.status == Status::NoPrinter)
    return QStringLiteral("Aucune imprimante par défaut n'est disponible.");
  const QString printer =
      o.printer.empty()
          ? QStringLiteral("l'imprimante par défaut")
          : QStringLiteral("l'imprimante « %1 »").arg(QString::fromStdString(o.printer));
  QString text = QStringLiteral("L'impression sur %1 a échoué : %2.").arg(printer, refusalText(o));
  if (o.pageMayPrint)
    text += QStringLiteral(" Son envoi n'a pas pu être annulé : une page peut encore sortir.");
  return text;
}

QString SheetPrinter::waitingText(const Outcome& o) {
  return QStringLiteral(
             "La page attend dans la file de l'imprimante « %1 », qui est en pause : elle "
             "sortira quand l'imprimante reprendra.")
      .arg(QString::fromStdString(o.printer));
}

namespace {

// Marks the printer busy until the end of a print or a save.
struct Busy {
  bool& busy;
  explicit Busy(bool& b) : busy(b) { busy = true; }
  ~Busy() { busy = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

}  // namespace

QDateTime SheetPrinter::now() const {
  return services_.now ? services_.now() : QDateTime::currentDateTime();
}

void SheetPrinter::fill(const SheetContent& content) {
  if (!sheet_) sheet_ = std::make_unique<PrintSheet>();
  sheet_->fill(content, now());
}

PrintOutcome SheetPrinter::print(const SheetContent& content, QWidget* parent) {
  if (busy_) return PrintOutcome::AlreadyPrinting;
  const Busy busy(busy_);
  fill(content);
  QByteArray pdf;
  const Outcome outcome = send(content.title, pdf);
  lastPrinter_ = QString::fromStdString(outcome.printer);
  if (outcome.status == Status::Queued) {
    // Not sent out yet: the user learns why nothing comes out.
    if (!ending_ && services_.inform) services_.inform(parent, waitingText(outcome));
    return PrintOutcome::Waiting;
  }
  if (outcome.sent()) return PrintOutcome::Printed;
  if (ending_) return PrintOutcome::NotPrinted;  // no dialog while the program ends
  return offerPdf(outcome, content.title, pdf, parent);
}

PrintOutcome SheetPrinter::savePdf(const SheetContent& content, QWidget* parent) {
  if (busy_) return PrintOutcome::AlreadyPrinting;
  const Busy busy(busy_);
  fill(content);
  // The page as the no-printer path makes it, from the paper's corner, once
  // a file is chosen.
  return saveAs(content.title, {}, parent);
}

Outcome SheetPrinter::send(const QString& title, QByteArray& pdf) {
  const std::shared_ptr<printing::PrintService> service = services_.printing;
  const QString job = jobName(title);
  // Without a printer no page is made here: it is made for the PDF file
  // once the user has asked for one.
  if (!service) return {Status::NoPrinter, Refusal::None, 0, {}};
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + services_.timeLimit;
  const auto left = [deadline] {
    return std::max(0ms, duration_cast<milliseconds>(deadline - steady_clock::now()));
  };
  // Shared with the workers, which may outlive this call.
  const auto attempt = std::make_shared<printing::Attempt>();

  Wait wait = Wait::Done;
  const auto lookup = resultOffThread<printing::Lookup>(
      [service, attempt] { return service->defaultPrinter(*attempt); }, left(), &wait, {},
      &limitTimer_);
  if (!lookup || !lookup->printer) {
    if (!lookup) attempt->abandon(steady_clock::now());
    ending_ = wait == Wait::Interrupted;
    return lookup ? lookup->failure : Outcome{Status::NoAnswer, Refusal::None, 0, {}};
  }

  const printing::Printer printer = *lookup->printer;
  pdf = sheet_->pdf(printer.a4, job);
  const QByteArray document = pdf;  // the worker's own
  // At the limit no job may be made any more; what became of the one made
  // is asked, and a job that still waits is cancelled, within the grace.
  const Overtime overtime{
      [attempt, grace = services_.grace] { attempt->abandon(steady_clock::now() + grace); },
      services_.grace};
  const auto outcome = resultOffThread<Outcome>(
      [service, printer, document, name = job.toStdString(), attempt] {
        return service->submit(
            printer, std::string_view(document.constData(), static_cast<size_t>(document.size())),
            name, *attempt);
      },
      left(), &wait, overtime, &limitTimer_);
  ending_ = wait == Wait::Interrupted;
  if (outcome) return *outcome;
  attempt->abandon(steady_clock::now());
  Outcome late{Status::NoAnswer, Refusal::None, 0, printer.name};
  late.pageMayPrint = attempt->pageMayPrint();
  return late;
}

PrintOutcome SheetPrinter::offerPdf(const Outcome& why, const QString& title, const QByteArray& pdf,
                                    QWidget* parent) {
  if (!services_.offerPdf ||
      !services_.offerPdf(
          parent, failureText(why) +
                      QStringLiteral("\n\nVoulez-vous enregistrer la page dans un fichier PDF ?")))
    return PrintOutcome::NotPrinted;
  return saveAs(title, pdf, parent);
}

PrintOutcome SheetPrinter::saveAs(const QString& title, QByteArray pdf, QWidget* parent) {
  if (!services_.choosePdfFile) return PrintOutcome::NotPrinted;
  const QString path = services_.choosePdfFile(parent, pdfName(title, now().date()));
  if (path.isEmpty()) return PrintOutcome::NotPrinted;
  // A page no printer took fills the PDF page from its corner.
  if (pdf.isEmpty()) pdf = sheet_->pdf({}, jobName(title));

  using Writer = std::function<PdfSaveFailure(const QString&, const QByteArray&)>;
  const Writer write =
      services_.writePdf
          ? services_.writePdf
          : Writer([](const QString& p, const QByteArray& d) { return savePdfFile(p, d); });
  // However slow the disk, the windows keep answering.
  const auto failure =
      resultOffThread<PdfSaveFailure>([write, path, pdf] { return write(path, pdf); }, kNoLimit);
  if (!failure) {
    ending_ = true;  // only the program's end stops the wait: no box any more
    return PrintOutcome::NotPrinted;
  }
  if (*failure == PdfSaveFailure::None) {
    lastPdfFile_ = path;
    return PrintOutcome::SavedAsPdf;
  }
  if (services_.tell)
    services_.tell(parent, QStringLiteral("Le fichier PDF n'a pas pu être enregistré : %1.\n\n%2")
                               .arg(pdfSaveFailureText(*failure), QDir::toNativeSeparators(path)));
  return PrintOutcome::NotPrinted;
}

QString SheetPrinter::pdfName(const QString& title, const QDate& date) {
  QString name = jobName(title) + QStringLiteral(" – ") +
                 date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
  // What one file system or another refuses in a name (a USB stick's
  // refuses all these), and control characters.
  static const QString refused = QStringLiteral("/\\:*?\"<>|");
  for (QChar& c : name)
    if (refused.contains(c) || c.category() == QChar::Other_Control) c = QLatin1Char('-');
  return name;
}

}  // namespace trix
