#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "runtime/decimal_separator.h"

int main(int argc, char** argv) {
  platform::LoadDecimalSeparatorFromLocale();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return cli::RunCli(arguments, std::cin, std::cout, std::cerr);
}
