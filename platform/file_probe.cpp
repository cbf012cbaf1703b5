/*
 * Fills a Probe with lambdas that ask the running system anew at each call.
 */
#include "platform/file_probe.h"

#include <sys/statvfs.h>
#include <unistd.h>

namespace trix::files {

Probe systemProbe() {
  Probe p;
  p.readOnly = [](const std::string& folder) {
    struct statvfs fs;
    return statvfs(folder.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
  };
  p.nameMax = [](const std::string& folder) {
    const long max = pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 when there is no limit or it is unknown, so that becomes 0.
    return max > 0 ? max : 0L;
  };
  p.writable = [](const std::string& path) { return access(path.c_str(), W_OK) == 0; };
  return p;
}

}  // namespace trix::files
