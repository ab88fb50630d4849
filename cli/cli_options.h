#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

struct CliOptions {
  bool help = false;
  std::optional<char> decimal_separator;  // absent: the locale's
  std::string input = "-";                // "-" is standard input
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// prodplan-cli [--decimal-separator=C] [FILE]; --help.
CliOptions ParseCliOptions(const std::vector<std::string>& arguments);

extern const char kUsage[];

}  // namespace cli
