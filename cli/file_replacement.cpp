// SPDX-License-Identifier: MIT
#include "cli/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "cli/output.h"

namespace cli {

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

std::string Reason(int error) {
  return std::strerror(error);
}

// The permissions a new file gets: the process's umask applied to rw for everyone.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The folder part of a path, with its final slash ("" for a bare name).
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The kernel's protected-symlinks rule: in a sticky, world-writable folder, only a link owned by
// the follower or by the folder's owner is followed.
bool MayFollow(const std::string& folder, const struct stat& link) {
  struct stat holder {};
  if (stat(folder.empty() ? "." : folder.c_str(), &holder) != 0) return false;
  const bool shared = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == geteuid() || link.st_uid == holder.st_uid;
}

// The path with every symbolic link at its end followed: the file to write, which need not exist
// yet. 0, or the errno that stops the walk.
int FollowLinks(std::string& path) {
  for (int followed = 0;; ++followed) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(link.st_mode)) return 0;
    if (followed == kMaxLinks) return ELOOP;
    const std::string folder = FolderOf(path);
    if (!MayFollow(folder, link)) return EACCES;
    std::vector<char> target(PATH_MAX);
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) == target.size()) return ENAMETOOLONG;
    const std::string to(target.data(), static_cast<std::size_t>(length));
    path = to.starts_with('/') ? to : folder + to;
  }
}

// Writes text over what the file at path holds: truncated, then written.
int WriteInPlace(const std::string& path, std::string_view text, bool truncate) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | (truncate ? O_TRUNC : 0));
  if (fd < 0) return errno;
  const int error = WriteAll(fd, text);
  if (close(fd) != 0 && error == 0) return errno;
  return error;
}

// A temporary file beside the target, named apart from it, so that a target name of the longest
// length still leaves room.
int CreateTemporary(const std::string& folder, std::string& name) {
  std::string pattern = folder + ".prodplan-XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) name = pattern;
  return fd;
}

}  // namespace

std::string ReplaceFile(const std::string& given, std::string_view text) {
  std::string path = given;
  if (const int error = FollowLinks(path); error != 0) return Reason(error);

  struct stat target {};
  const bool exists = stat(path.c_str(), &target) == 0;
  if (exists && !S_ISREG(target.st_mode)) {
    const int error = WriteInPlace(path, text, false);
    return error == 0 ? "" : Reason(error);
  }
  if (exists && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);

  std::string temporary;
  const int fd = CreateTemporary(FolderOf(path), temporary);
  if (fd < 0) return Reason(errno);
  int error = 0;
  if (exists && fchown(fd, target.st_uid, target.st_gid) != 0) {
    // Not ours to give away: the file keeps its owner only when written where it stands.
    close(fd);
    unlink(temporary.c_str());
    error = WriteInPlace(path, text, true);
    return error == 0 ? "" : Reason(error);
  }
  // After fchown, which clears the set-user-ID and set-group-ID bits.
  if (fchmod(fd, exists ? (target.st_mode & 07777) : NewFileMode()) != 0) error = errno;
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
