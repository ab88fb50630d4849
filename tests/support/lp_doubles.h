// SPDX-License-Identifier: MIT
#pragma once

#include <limits>
#include <vector>

#include "exact/exact_problem.h"

namespace testing_support {

// The programme as the LP file states it for other solvers: the stamping and finishing rows in
// per cent of capacity (the nearest double of 100 / V a unit, at most 100), each assembly line a
// bound on its product, the profits the nearest doubles of the figures. The peers in the
// benchmark and the tests build their models from these, as they would read them from the file.
struct LpDoubles {
  static constexpr double kNoBound = std::numeric_limits<double>::infinity();
  int products = 0;
  std::vector<double> profit;               // [product - 1]
  std::vector<double> stamping, finishing;  // [product - 1], 0 where none
  std::vector<double> line;                 // [product - 1], kNoBound where none
  const std::vector<double>& Row(int r) const { return r == 1 ? stamping : finishing; }
};

LpDoubles LpDoublesOf(const exact::ExactProblem& problem);

}  // namespace testing_support
