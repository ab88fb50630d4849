// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace cli {

// Exit statuses of the console front end.
inline constexpr int kExitReport = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadInput = 2;

// The whole console program: options, reading the grid, the solve run. Messages go to standard
// output, each as its own lines; a failure's error-box text or an input error to standard error.
// Raises nothing but what allocation may raise.
int RunCli(const std::vector<std::string>& arguments);

}  // namespace cli
