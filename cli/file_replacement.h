// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Puts text in the file at path, as far as the user may write it.
// - A symbolic link, or a chain of them, is followed to the file at its end; a dangling link
//   creates its target. A loop fails (ELOOP), and so does a link that the kernel's
//   protected-symlinks rule would not follow (EACCES): one in a sticky, world-writable folder
//   owned by neither the user nor that folder's owner.
// - An existing file the user may not write is refused (EACCES) and left as it was.
// - A regular file (or none yet) is replaced whole or not at all: the text goes to a temporary
//   file in the final target's folder, takes the old file's owner, group and permissions, is
//   flushed to the disk and renamed over the target, so that on any failure the old file stays
//   as it was and no temporary file is left.
// - Where the old owner or group cannot be kept, the file is written in place instead: it keeps
//   its owner, and its old content is kept aside until the new one is written whole and put back
//   where writing fails. An old file that cannot be read or is longer than 64 MiB is refused
//   then, with a reason that says so. A target that is not a regular file (/dev/null, a FIFO) is
//   written in place too.
// Returns the system's reason on failure, empty on success.
std::string ReplaceFile(const std::string& path, std::string_view text);

// True when both paths lead to the same file once their links are followed, whether or not it
// exists yet: the same device and inode, or the same name in the same folder.
bool SameTarget(const std::string& a, const std::string& b);

// True when both paths name the same regular file (the same device and inode); the empty path
// stands for standard input.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace cli
