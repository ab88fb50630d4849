// SPDX-License-Identifier: MIT
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/output.h"
#include "runtime/decimal_separator.h"

int main(int argc, char** argv) {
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
