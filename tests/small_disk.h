#pragma once
// A small disk for a test: a tmpfs mounted over a folder for the test's
// life, where the test has the right to mount one.

#include <string>
#include <sys/mount.h>

namespace trix::test {

class SmallDisk {
 public:
  explicit SmallDisk(std::string at, const std::string& size = "64k") : at_(std::move(at)) {
    mounted_ = mount("tmpfs", at_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  bool makeReadOnly() {
    return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::string at_;
  bool mounted_ = false;
};

}  // namespace trix::test
