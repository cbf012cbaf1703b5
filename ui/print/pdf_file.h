#pragma once
// Saving the printed page as a PDF file. The file is written beside the
// target under a temporary name and takes the target's name only once it is
// complete, so that a failure never leaves a broken file and an existing
// file of that name stays intact until then.

#include <QByteArray>
#include <QString>
#include <mutex>

#include "platform/file_probe.h"

namespace trix {

enum class PdfSaveFailure {
  None,
  FolderMissing,  // the target's folder does not exist (any more)
  NotAFile,       // the target exists and is a folder, a device...
  DiskFull,
  NameTooLong,      // the name is longer than the file system takes
  ReadOnlyDisk,     // the file system is mounted read-only
  FileNotWritable,  // the target exists and the user may not write it
  NotWritable,      // no file can be made in the folder
  WriteFailed,      // any other failure of the disk
};

// One save under way, shared by the thread that writes the file and the one
// that may give it up (the program ending before the disk is done).
class PdfWrite {
 public:
  // Gives the save up: the temporary file is removed and never takes the
  // target's name. False when the file has it, or is taking it.
  bool giveUp();

 private:
  friend PdfSaveFailure savePdfFile(const QString&, const QByteArray&, const files::Probe&,
                                    PdfWrite*);
  std::mutex lock_;
  QString temporary_;
  bool givenUp_ = false;
  bool complete_ = false;
};

// Saves `pdf` at `path`; after a failure `probe` is asked why. `write`, when
// given, lets another thread give the save up.
PdfSaveFailure savePdfFile(const QString& path, const QByteArray& pdf,
                           const files::Probe& probe = files::systemProbe(),
                           PdfWrite* write = nullptr);

// The cause of a failed save of `path` that the file system tells, in this
// order: a missing folder, a name too long, a read-only disk, a file or a
// folder the user may not write; None when it tells none of these.
PdfSaveFailure causeOfFailedSave(const QString& path, const files::Probe& probe);

// Where the save dialog opens: the user's Documents folder when it exists,
// else the home folder.
QString pdfFolder();

// The reason of a failure, in French, to follow "…n'a pas pu être
// enregistré : ".
QString pdfSaveFailureText(PdfSaveFailure failure);

}  // namespace trix
