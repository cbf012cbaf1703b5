/*
 * Reports lost standard output. writeAll writes and then flushes, returning an error number, and
 * outputLostMessage turns that number into a French reason.
 */
#include "platform/output.h"

#include <cerrno>

namespace trix {

namespace {

std::string_view reasonOf(int error) {
  switch (error) {
    case ENOSPC:
    // A full disk quota reads as a full disk.
    case EDQUOT:
      return "le disque est plein";
    case EFBIG:
      return "le fichier dépasse la taille permise";
    case EBADF:
      return "la sortie standard est fermée";
    case EPIPE:
      return "le programme qui la lisait s'est arrêté";
    case EIO:
      return "erreur matérielle d'entrée-sortie";
    default:
      return "erreur d'écriture";
  }
}

}  // namespace

std::string outputLostMessage(std::string_view program, int error) {
  std::string m(program);
  m += " : la sortie n'a pas pu être écrite (";
  m += reasonOf(error);
  m += ").\n";
  return m;
}

int writeAll(std::FILE* stream, std::string_view text) {
  // errno is cleared first so that a stale value is not reported. When a failure sets no errno,
  // EIO is returned in its place.
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  const bool flushed = std::fflush(stream) == 0;
  if (written && flushed && !std::ferror(stream)) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace trix
