#pragma once
// What the file system tells of a place, asked after a save has failed to
// name its cause (the writer itself gives no error number). Each question
// may be replaced, so that every cause can be tested, root or not.

#include <functional>
#include <string>

namespace trix::files {

struct Probe {
  // Whether the file system holding `folder` is mounted read-only.
  std::function<bool(const std::string& folder)> readOnly;
  // The longest file name, in bytes, that `folder` takes; 0 when unknown.
  std::function<long(const std::string& folder)> nameMax;
  // Whether this process may write `path` (a file or a folder).
  std::function<bool(const std::string& path)> writable;
};

// The answers of the running system: statvfs, pathconf and access.
Probe systemProbe();

}  // namespace trix::files
