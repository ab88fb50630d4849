// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Puts text in the file at path. A regular file (or none yet) is replaced whole or not at all:
// the text goes to a temporary file in the same folder, is flushed to the disk and renamed over
// the target, so that on any failure the old file stays as it was and no temporary file is
// left. A target that exists and is not a regular file (/dev/null, a FIFO) is written in place.
// Returns the system's reason on failure, empty on success.
std::string ReplaceFile(const std::string& path, std::string_view text);

// True when both paths name the same regular file (the same device and inode); the empty path
// stands for standard input.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace cli
