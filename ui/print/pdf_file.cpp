#include "ui/print/pdf_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace trix {

namespace {

bool folderExists(const QString& path) { return QFileInfo(path).absoluteDir().exists(); }

PdfSaveFailure failureOf(QFileDevice::FileError error, const QString& path, qint64 size,
                         const files::Probe& probe) {
  if (const PdfSaveFailure cause = causeOfFailedSave(path, probe); cause != PdfSaveFailure::None)
    return cause;
  // A write that fails where the file does not fit (with room for the
  // file system's own blocks) failed for want of space.
  const QStorageInfo volume(QFileInfo(path).absolutePath());
  if (error == QFileDevice::ResourceError ||
      (error == QFileDevice::WriteError && volume.isValid() &&
       volume.bytesAvailable() < size + 64 * 1024))
    return PdfSaveFailure::DiskFull;
  return PdfSaveFailure::WriteFailed;
}

// Opens a new file of a short hidden name in the target's folder, so that a
// target whose name is as long as the disk takes can still be written.
bool openTemporary(QFile& file, const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  for (int tries = 0; tries < 100; ++tries) {
    file.setFileName(QDir(folder).filePath(
        QStringLiteral(".trix-%1.pdf.tmp")
            .arg(QRandomGenerator::global()->bounded(1u << 30), 8, 36, QLatin1Char('0'))));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return true;
    if (!file.exists()) return false;  // not a clash of names
  }
  return false;
}

}  // namespace

bool PdfWrite::giveUp() {
  // Held only while the file takes its name: then it is as good as saved.
  const std::unique_lock<std::mutex> hold(lock_, std::try_to_lock);
  if (!hold.owns_lock() || complete_) return false;
  givenUp_ = true;
  if (!temporary_.isEmpty()) QFile::remove(temporary_);
  return true;
}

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

PdfSaveFailure savePdfFile(const QString& path, const QByteArray& pdf, const files::Probe& probe,
                           PdfWrite* write) {
  const QFileInfo target(path);
  // Renaming over a folder or a device would replace it: only a regular
  // file may be replaced.
  if (target.exists() && !target.isFile()) return PdfSaveFailure::NotAFile;
  if (!folderExists(path)) return PdfSaveFailure::FolderMissing;
  PdfWrite own;
  PdfWrite& w = write ? *write : own;
  QFile file;
  if (!openTemporary(file, path)) return failureOf(file.error(), path, pdf.size(), probe);
  {
    const std::lock_guard<std::mutex> hold(w.lock_);
    if (w.givenUp_) {
      file.remove();
      return PdfSaveFailure::WriteFailed;
    }
    w.temporary_ = file.fileName();
  }
  const auto fail = [&](QFileDevice::FileError error) {
    file.close();
    const std::lock_guard<std::mutex> hold(w.lock_);
    if (!w.givenUp_) file.remove();
    w.temporary_.clear();
    return failureOf(error, path, pdf.size(), probe);
  };
  // A replaced file keeps its permissions.
  if (target.exists()) file.setPermissions(target.permissions());
  if (file.write(pdf) != pdf.size()) {
    const QFileDevice::FileError error = file.error();
    return fail(errno == ENOSPC                 ? QFileDevice::ResourceError
                : error == QFileDevice::NoError ? QFileDevice::WriteError
                                                : error);
  }
  // On the disk before it takes the name: a crash leaves the old file or the new one, whole.
  if (::fdatasync(file.handle()) != 0)
    return fail(errno == ENOSPC ? QFileDevice::ResourceError : QFileDevice::WriteError);
  file.close();
  const std::lock_guard<std::mutex> hold(w.lock_);
  if (w.givenUp_) return PdfSaveFailure::WriteFailed;  // removed by whoever gave it up
  if (std::rename(QFile::encodeName(file.fileName()).constData(),
                  QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
    file.remove();
    w.temporary_.clear();
    return failureOf(QFileDevice::RenameError, path, pdf.size(), probe);
  }
  w.complete_ = true;
  w.temporary_.clear();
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
