#include "ui/print/sheet_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/toolkit/off_thread.h"
#include "platform/file_probe.h"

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
  s.writePdf = [](const QString& path, const QByteArray& pdf, PdfWrite& write) {
    return savePdfFile(path, pdf, files::systemProbe(), &write);
  };
  return s;
}

SheetPrinter::SheetPrinter(PrintServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  limitTimer_.setSingleShot(true);
  connect(&limitTimer_, &QTimer::timeout, this, &SheetPrinter::limitPassed);
}

// A call still running goes on with what it owns; it reports to no one.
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

QDateTime SheetPrinter::now() const {
  return services_.now ? services_.now() : QDateTime::currentDateTime();
}

void SheetPrinter::fill(const SheetContent& content) {
  if (!sheet_) sheet_ = std::make_unique<PrintSheet>();
  sheet_->fill(content, now());
}

bool SheetPrinter::start(const SheetContent& content, QWidget* parent) {
  if (busy()) return false;
  parent_ = parent;
  title_ = content.title;
  pdf_.clear();
  path_.clear();
  printer_.reset();
  overtime_ = false;
  fill(content);
  return true;
}

bool SheetPrinter::print(const SheetContent& content, QWidget* parent) {
  if (!start(content, parent)) return false;
  const std::shared_ptr<printing::PrintService> service = services_.printing;
  if (!service) {
    stage_ = Stage::Asking;
    // Without a printer no page is made here: it is made for the PDF file
    // once the user has asked for one. The question comes once the
    // handler that asked for the print has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
          reportPrint({Status::NoPrinter, Refusal::None, 0, {}});
        },
        Qt::QueuedConnection);
    return true;
  }
  stage_ = Stage::LookingUp;
  attempt_ = std::make_shared<printing::Attempt>();
  lookup_ = std::make_shared<std::optional<printing::Lookup>>();
  run([service, attempt = attempt_,
       result = lookup_] { *result = service->defaultPrinter(*attempt); },
      &SheetPrinter::lookedUp);
  // One limit for the lookup and the submission together.
  limitTimer_.start(services_.timeLimit);
  return true;
}

bool SheetPrinter::savePdf(const SheetContent& content, QWidget* parent) {
  if (!start(content, parent)) return false;
  stage_ = Stage::Asking;
  // The page as the no-printer path makes it, from the paper's corner, once
  // a file is chosen; the dialog opens once the handler has returned.
  QMetaObject::invokeMethod(this, &SheetPrinter::saveAs, Qt::QueuedConnection);
  return true;
}

void SheetPrinter::run(std::function<void()> work, void (SheetPrinter::*done)()) {
  call_ = new OffThreadCall(this);
  connect(call_, &OffThreadCall::finished, this, done);
  call_->start(std::move(work));
}

void SheetPrinter::dropCall() {
  if (!call_) return;
  call_->disconnect(this);
  call_->deleteLater();
  call_ = nullptr;
}

void SheetPrinter::lookedUp() {
  dropCall();
  const printing::Lookup lookup = lookup_->value_or(printing::Lookup{});
  if (!lookup.printer) return reportPrint(lookup.failure);
  printer_ = *lookup.printer;
  const QString job = jobName(title_);
  pdf_ = sheet_->pdf(printer_->a4, job);
  stage_ = Stage::Submitting;
  outcome_ = std::make_shared<std::optional<printing::Outcome>>();
  run(
      [service = services_.printing, printer = *printer_, document = pdf_, name = job.toStdString(),
       attempt = attempt_, result = outcome_] {
        *result = service->submit(
            printer, std::string_view(document.constData(), static_cast<size_t>(document.size())),
            name, *attempt);
      },
      &SheetPrinter::submitted);
  if (ending_) startOvertime();
}

void SheetPrinter::submitted() {
  dropCall();
  reportPrint(outcome_->value_or(Outcome{}));
}

void SheetPrinter::startOvertime() {
  if (overtime_) return;
  overtime_ = true;
  // No job may be made any more; what became of the one made is asked, and
  // a job that still waits is cancelled, within the grace.
  attempt_->abandon(std::chrono::steady_clock::now() + services_.grace);
  limitTimer_.start(services_.grace);
}

void SheetPrinter::limitPassed() {
  switch (stage_) {
    case Stage::LookingUp:
      dropCall();
      attempt_->abandon(std::chrono::steady_clock::now());
      return reportPrint({Status::NoAnswer, Refusal::None, 0, {}});
    case Stage::Submitting: {
      if (!overtime_) return startOvertime();
      dropCall();
      Outcome late{Status::NoAnswer, Refusal::None, 0, printer_->name};
      late.pageMayPrint = attempt_->pageMayPrint();
      return reportPrint(late);
    }
    case Stage::Saving:
      // Only once the program ends. A file taking its name at this very
      // moment is as good as saved: its end is waited for.
      if (!ending_ || !write_->giveUp()) return;
      dropCall();
      emit pageLost(path_);
      return finish(PrintOutcome::NotPrinted);
    case Stage::Idle:
    case Stage::Asking:
      return;  // a late tick
  }
}

void SheetPrinter::windUp() {
  if (ending_) return;
  ending_ = true;
  switch (stage_) {
    case Stage::LookingUp:
      return limitPassed();  // no job made yet: nothing to cancel
    case Stage::Submitting:
      return startOvertime();
    case Stage::Saving:
      limitTimer_.start(services_.endLimit);
      return;
    case Stage::Idle:
    case Stage::Asking:
      return;  // an open dialog is answered no, and the job ends there
  }
}

void SheetPrinter::reportPrint(const Outcome& outcome) {
  limitTimer_.stop();
  stage_ = Stage::Asking;
  lastPrinter_ = QString::fromStdString(outcome.printer);
  if (outcome.status == Status::Queued) {
    // Not sent out yet: the user learns why nothing comes out.
    if (!ending_ && services_.inform) services_.inform(parent_, waitingText(outcome));
    return finish(PrintOutcome::Waiting);
  }
  if (outcome.sent()) return finish(PrintOutcome::Printed);
  if (ending_ || !services_.offerPdf ||
      !services_.offerPdf(
          parent_, failureText(outcome) +
                       QStringLiteral("\n\nVoulez-vous enregistrer la page dans un fichier PDF ?")))
    return finish(PrintOutcome::NotPrinted);
  saveAs();
}

void SheetPrinter::saveAs() {
  if (ending_ || !services_.choosePdfFile) return finish(PrintOutcome::NotPrinted);
  const QString path = services_.choosePdfFile(parent_, pdfName(title_, now().date()));
  if (path.isEmpty() || ending_) return finish(PrintOutcome::NotPrinted);
  // A page no printer took fills the PDF page from its corner.
  if (pdf_.isEmpty()) pdf_ = sheet_->pdf({}, jobName(title_));
  path_ = path;
  stage_ = Stage::Saving;
  using Writer = std::function<PdfSaveFailure(const QString&, const QByteArray&, PdfWrite&)>;
  const Writer write = services_.writePdf
                           ? services_.writePdf
                           : Writer([](const QString& p, const QByteArray& d, PdfWrite& w) {
                               return savePdfFile(p, d, files::systemProbe(), &w);
                             });
  write_ = std::make_shared<PdfWrite>();
  failure_ = std::make_shared<std::optional<PdfSaveFailure>>();
  // However slow the disk, the windows keep answering; the save has no
  // limit until the program ends.
  run([write, path, pdf = pdf_, progress = write_,
       result = failure_] { *result = write(path, pdf, *progress); },
      &SheetPrinter::written);
}

void SheetPrinter::written() {
  dropCall();
  const PdfSaveFailure failure = failure_->value_or(PdfSaveFailure::WriteFailed);
  if (failure == PdfSaveFailure::None) {
    lastPdfFile_ = path_;
    return finish(PrintOutcome::SavedAsPdf);
  }
  if (ending_)
    emit pageLost(path_);
  else if (services_.tell)
    services_.tell(parent_, QStringLiteral("Le fichier PDF n'a pas pu être enregistré : %1.\n\n%2")
                                .arg(pdfSaveFailureText(failure), QDir::toNativeSeparators(path_)));
  finish(PrintOutcome::NotPrinted);
}

void SheetPrinter::finish(PrintOutcome outcome) {
  limitTimer_.stop();
  stage_ = Stage::Idle;
  attempt_.reset();
  write_.reset();
  emit finished(outcome);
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
