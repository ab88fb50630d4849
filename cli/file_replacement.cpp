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

// Writes text into a file that is not a regular one (a device, a FIFO).
int WriteInPlace(const std::string& path, std::string_view text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno;
  const int error = WriteAll(fd, text);
  if (close(fd) != 0 && error == 0) return errno;
  return error;
}

// The most of an old file that a write in place keeps aside to put back on failure.
constexpr std::size_t kMostKept = std::size_t{64} << 20;

int WriteAllAt(int fd, std::string_view text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes text over a regular file where it stands, its old content kept until the new one is
// written whole and put back where writing fails, so that the file is never left cut short. An
// old file that cannot be read, or is too long to keep, is refused and left as it was.
std::string OverwriteKeeping(const std::string& path, std::string_view text) {
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    return errno == EACCES ? "файл не читается, и его нельзя сохранить на случай сбоя записи"
                           : Reason(errno);
  }
  std::string old;
  struct stat info {};
  int error = fstat(fd, &info) != 0 ? errno : 0;
  if (error == 0 && static_cast<std::size_t>(info.st_size) > kMostKept) {
    close(fd);
    return "файл длиннее 64 МиБ, и его нельзя сохранить на случай сбоя записи";
  }
  for (char piece[65536]; error == 0;) {
    const ssize_t n = read(fd, piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    old.append(piece, static_cast<std::size_t>(n));
  }
  if (error == 0) error = WriteAllAt(fd, text);
  if (error == 0 && text.size() < old.size() && ftruncate(fd, static_cast<off_t>(text.size())) != 0)
    error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (error != 0) {
    // What was written of the new text lies over the old one's first bytes: they go back.
    WriteAllAt(fd, old);
    if (ftruncate(fd, static_cast<off_t>(old.size())) == 0) fsync(fd);
  }
  if (close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? "" : Reason(error);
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
    const int error = WriteInPlace(path, text);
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
    return OverwriteKeeping(path, text);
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

bool SameTarget(const std::string& a, const std::string& b) {
  std::string first = a, second = b;
  // A path the walk cannot follow is left to the write, which says why.
  if (FollowLinks(first) != 0 || FollowLinks(second) != 0) return false;
  struct stat x {
  }, y{};
  const bool first_exists = stat(first.c_str(), &x) == 0;
  const bool second_exists = stat(second.c_str(), &y) == 0;
  if (first_exists != second_exists) return false;
  if (first_exists) return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
  // Neither is there yet: the same name in the same folder.
  const auto name = [](const std::string& path) { return path.substr(FolderOf(path).size()); };
  const auto folder = [](const std::string& path) {
    const std::string f = FolderOf(path);
    return f.empty() ? std::string(".") : f;
  };
  return name(first) == name(second) && stat(folder(first).c_str(), &x) == 0 &&
         stat(folder(second).c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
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
