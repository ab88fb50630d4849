// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string_view>

namespace cli {

// Standard output that cannot take what is written; the message is the system's reason.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes all of text to the descriptor, resuming after interruptions: 0, or the errno of the
// write that failed.
int WriteAll(int fd, std::string_view text);

// Writes all of text to standard output, unbuffered, so that a failure is known at once. Raises
// OutputError with the system's reason (a full disk, a closed descriptor, a reader gone with
// SIGPIPE ignored).
void WriteStandardOutput(std::string_view text);

// Writes to standard error as far as it goes; there is nowhere left to report a failure.
void WriteStandardError(std::string_view text);

}  // namespace cli
