#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// Exit statuses of the console front end.
inline constexpr int kExitReport = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadInput = 2;

// The whole console program: options, reading the grid, the solve run. Messages go to out, each
// as its own lines; a failure's error-box text or a shape error to err.
int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace cli
