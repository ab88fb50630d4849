// SPDX-License-Identifier: MIT
#include <csignal>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/output.h"
#include "runtime/big_number_heap.h"
#include "runtime/decimal_separator.h"
#include "runtime/memory_exhaustion.h"

int main(int argc, char** argv) {
  // A file-size limit is then an ordinary write error (EFBIG), reported like a full disk, and the
  // temporary file is removed instead of being left by a killed process.
  std::signal(SIGXFSZ, SIG_IGN);
  platform::EndOnMemoryExhaustion("prodplan-cli");
  platform::KeepBigNumbersOnHeap();
  try {
    platform::LoadDecimalSeparatorFromLocale();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return cli::RunCli(arguments);
  } catch (const std::bad_alloc&) {
    cli::WriteStandardError("prodplan-cli: недостаточно памяти\n");
  } catch (const std::exception& e) {
    cli::WriteStandardError(std::string("prodplan-cli: внутренняя ошибка: ") + e.what() + "\n");
  }
  return cli::kExitFailure;
}
