// SPDX-License-Identifier: MIT
#include "cli/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/output.h"

namespace cli {

namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

// The permissions a new file gets: the process's umask applied to rw for everyone.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view text) {
  struct stat target {};
  const bool exists = stat(path.c_str(), &target) == 0;
  if (exists && !S_ISREG(target.st_mode)) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Reason(errno);
    const int error = WriteAll(fd, text);
    if (close(fd) != 0 && error == 0) return Reason(errno);
    return error == 0 ? "" : Reason(error);
  }

  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temporary = folder + "." + name + ".XXXXXX";
  std::vector<char> pattern(temporary.begin(), temporary.end());
  pattern.push_back('\0');
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return Reason(errno);
  temporary = pattern.data();
  int error = fchmod(fd, exists ? (target.st_mode & 07777) : NewFileMode()) != 0 ? errno : 0;
  if (error == 0) error = WriteAll(fd, text);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return Reason(error);
  }
  return "";
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  const auto look = [](const std::string& path, struct stat& info) {
    return path.empty() ? fstat(0, &info) == 0 : stat(path.c_str(), &info) == 0;
  };
  return look(a, first) && look(b, second) && S_ISREG(first.st_mode) &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace cli
