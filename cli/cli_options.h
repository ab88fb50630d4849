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
  bool explain = false;                   // what the plan means, after the report
  bool json = false;                      // --format=json: one JSON object instead of the text
  bool steps = false;                     // every tableau of the float run
  bool exact_steps = false;               // ... replayed in exact fractions
  std::optional<std::string> write_lp;    // write the programme in CPLEX LP format here
  bool lp_exact = false;                  // ... in whole-number rows, exactly
  bool lp_whole = false;                  // ... asking for whole units
  std::optional<std::string> plot;        // draw the loads (and the plane) into this file
  std::optional<char> decimal_separator;  // absent: the locale's
  std::string input = "-";                // "-" is standard input
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// prodplan-cli [--decimal-separator=C] [--explain] [--format=text|json]
// [--steps[=exact]]
// [--write-lp FILE [--lp-exact] [--lp-whole]] [--plot FILE] [--] [FILE]; --help; --version. "--"
// ends the options.
CliOptions ParseCliOptions(const std::vector<std::string>& arguments);

extern const char kUsage[];

// "prodplan-cli <version>", with the project's one version number.
std::string VersionText();

}  // namespace cli
