// SPDX-License-Identifier: MIT
#include "cli/input_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/terminal_text.h"

namespace cli {

namespace {

// Reads a table from a file or standard input and hands it to a GridReader in pieces of at most 64
// KiB. The descriptor is closed by its destructor, so an exception from reading or from the reader
// does not leak it.
class Descriptor {
 public:
  explicit Descriptor(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~Descriptor() {
    if (owned_ && fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
  bool owned_;
};

[[noreturn]] void RaiseSystemError(const std::string& source, int error) {
  throw InputError(source + ": " + std::strerror(error));
}

}  // namespace

GridInput ReadGrid(const std::string& path) {
  const bool standard_input = path == "-";
  const std::string source = standard_input ? "стандартный ввод" : TerminalSafe(path);
  // Standard input is not owned and stays open. The source name is built beforehand, so nothing
  // disturbs errno between open and the check.
  const Descriptor input(standard_input ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC),
                         !standard_input);
  if (input.Get() < 0) RaiseSystemError(source, errno);

  GridReader reader;
  char buffer[64 * 1024];
  std::size_t total = 0;
  for (;;) {
    const ssize_t count = read(input.Get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      RaiseSystemError(source, errno);
    }
    if (count == 0) break;
    total += static_cast<std::size_t>(count);
    // Checked before the piece is fed; input of exactly kInputLimit bytes still passes.
    if (total > kInputLimit) {
      throw InputError(source + ": ввод длиннее " + std::to_string(kInputLimit / 1024) +
                       " КиБ; таблица на 10 изделий много короче");
    }
    reader.Feed(std::string_view(buffer, static_cast<std::size_t>(count)));
  }
  // Missing lines and a character cut short show only once the input has ended.
  return reader.Finish();
}

}  // namespace cli
