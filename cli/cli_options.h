// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

struct CliOptions {
  bool help = false;
  bool version = false;
  std::optional<char> decimal_separator;  // absent: the locale's
  std::string input = "-";                // "-" is standard input
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// prodplan-cli [--decimal-separator=C] [--] [FILE]; --help; --version. "--" ends the options.
CliOptions ParseCliOptions(const std::vector<std::string>& arguments);

extern const char kUsage[];

// "prodplan-cli <version>", with the project's one version number.
std::string VersionText();

}  // namespace cli
