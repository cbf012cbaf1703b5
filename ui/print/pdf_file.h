#pragma once
// Saving the printed page as a PDF file. The file is written beside the
// target under a temporary name and takes the target's name only once it is
// complete, so that a failure never leaves a broken file and an existing
// file of that name stays intact until then.

#include <QByteArray>
#include <QString>

namespace trix {

enum class PdfSaveFailure {
  None,
  FolderMissing,  // the target's folder does not exist (any more)
  NotAFile,       // the target exists and is a folder, a device...
  DiskFull,
  NotWritable,    // no file can be made in the folder
  WriteFailed,    // any other failure of the disk
};

PdfSaveFailure savePdfFile(const QString& path, const QByteArray& pdf);

// The reason of a failure, in French, to follow "…n'a pas pu être
// enregistré : ".
QString pdfSaveFailureText(PdfSaveFailure failure);

}  // namespace trix
