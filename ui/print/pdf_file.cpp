#include "ui/print/pdf_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace trix {

namespace {

bool folderExists(const QString& path) { return QFileInfo(path).absoluteDir().exists(); }

PdfSaveFailure failureOf(const QSaveFile& file, const QString& path, qint64 size) {
  if (!folderExists(path)) return PdfSaveFailure::FolderMissing;  // it went while we wrote
  // A write that fails where the file does not fit (with room for the
  // file system's own blocks) failed for want of space.
  const QStorageInfo volume(QFileInfo(path).absolutePath());
  if (file.error() == QFileDevice::ResourceError ||
      (file.error() == QFileDevice::WriteError && volume.isValid() &&
       volume.bytesAvailable() < size + 64 * 1024))
    return PdfSaveFailure::DiskFull;
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return PdfSaveFailure::NotWritable;
    default:
      return PdfSaveFailure::WriteFailed;
  }
}

}  // namespace

PdfSaveFailure savePdfFile(const QString& path, const QByteArray& pdf) {
  const QFileInfo target(path);
  // Renaming over a folder or a device would replace it: only a regular
  // file may be replaced.
  if (target.exists() && !target.isFile()) return PdfSaveFailure::NotAFile;
  if (!folderExists(path)) return PdfSaveFailure::FolderMissing;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failureOf(file, path, pdf.size());
  if (file.write(pdf) != pdf.size()) {
    file.cancelWriting();
    return failureOf(file, path, pdf.size());
  }
  if (!file.commit()) return failureOf(file, path, pdf.size());
  return PdfSaveFailure::None;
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
    case PdfSaveFailure::NotWritable:
      return QStringLiteral("vous n'avez pas le droit d'écrire dans ce dossier");
    case PdfSaveFailure::WriteFailed:
      break;
  }
  return QStringLiteral("l'écriture sur le disque a échoué");
}

}  // namespace trix
