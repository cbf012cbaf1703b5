#include "ui/print/pdf_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

namespace trix {

namespace {

bool folderExists(const QString& path) { return QFileInfo(path).absoluteDir().exists(); }

PdfSaveFailure failureOf(const QSaveFile& file, const QString& path, qint64 size,
                         const files::Probe& probe) {
  if (const PdfSaveFailure cause = causeOfFailedSave(path, probe); cause != PdfSaveFailure::None)
    return cause;
  // A write that fails where the file does not fit (with room for the
  // file system's own blocks) failed for want of space.
  const QStorageInfo volume(QFileInfo(path).absolutePath());
  if (file.error() == QFileDevice::ResourceError ||
      (file.error() == QFileDevice::WriteError && volume.isValid() &&
       volume.bytesAvailable() < size + 64 * 1024))
    return PdfSaveFailure::DiskFull;
  return PdfSaveFailure::WriteFailed;
}

}  // namespace

PdfSaveFailure causeOfFailedSave(const QString& path, const files::Probe& probe) {
  const QFileInfo target(path);
  if (!folderExists(path)) return PdfSaveFailure::FolderMissing;  // perhaps gone while we wrote
  const std::string folder = QFile::encodeName(target.absolutePath()).toStdString();
  const long nameMax = probe.nameMax ? probe.nameMax(folder) : 0;
  if (nameMax > 0 && QFile::encodeName(target.fileName()).size() > nameMax)
    return PdfSaveFailure::NameTooLong;
  if (probe.readOnly && probe.readOnly(folder)) return PdfSaveFailure::ReadOnlyDisk;
  if (probe.writable) {
    if (target.exists() &&
        !probe.writable(QFile::encodeName(target.absoluteFilePath()).toStdString()))
      return PdfSaveFailure::FileNotWritable;
    if (!probe.writable(folder)) return PdfSaveFailure::NotWritable;
  }
  return PdfSaveFailure::None;
}

PdfSaveFailure savePdfFile(const QString& path, const QByteArray& pdf, const files::Probe& probe) {
  const QFileInfo target(path);
  // Renaming over a folder or a device would replace it: only a regular
  // file may be replaced.
  if (target.exists() && !target.isFile()) return PdfSaveFailure::NotAFile;
  if (!folderExists(path)) return PdfSaveFailure::FolderMissing;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failureOf(file, path, pdf.size(), probe);
  if (file.write(pdf) != pdf.size()) {
    file.cancelWriting();
    return failureOf(file, path, pdf.size(), probe);
  }
  if (!file.commit()) return failureOf(file, path, pdf.size(), probe);
  return PdfSaveFailure::None;
}

QString pdfFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QString pdfSaveFailureText(PdfSaveFailure failure) {
  switch (failure) {
    case PdfSaveFailure::None:
      return {};
    case PdfSaveFailure::FolderMissing:
      return QStringLiteral("le dossier choisi n'existe plus");
    case PdfSaveFailure::NotAFile:
      return QStringLiteral("ce nom désigne déjà un dossier ou un périphérique, pas un fichier");
    case PdfSaveFailure::DiskFull:
      return QStringLiteral("le disque est plein");
    case PdfSaveFailure::NameTooLong:
      return QStringLiteral("ce nom de fichier est trop long pour ce disque");
    case PdfSaveFailure::ReadOnlyDisk:
      return QStringLiteral("ce disque est en lecture seule");
    case PdfSaveFailure::FileNotWritable:
      return QStringLiteral("vous n'avez pas le droit de modifier ce fichier");
    case PdfSaveFailure::NotWritable:
      return QStringLiteral("vous n'avez pas le droit d'écrire dans ce dossier");
    case PdfSaveFailure::WriteFailed:
      break;
  }
  return QStringLiteral("l'écriture sur le disque a échoué");
}

}  // namespace trix
