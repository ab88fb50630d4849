// SPDX-License-Identifier: MIT
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cli {

// Pushes text to a descriptor with plain write calls until none is left; one wrapper turns a
// failure's errno into an exception, the other drops it.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take only part of the text, so the rest goes round again.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

void WriteStandardOutput(std::string_view text) {
  if (const int error = WriteAll(STDOUT_FILENO, text); error != 0) {
    throw OutputError(std::strerror(error));
  }
}

void WriteStandardError(std::string_view text) {
  WriteAll(STDERR_FILENO, text);
}

}  // namespace cli
