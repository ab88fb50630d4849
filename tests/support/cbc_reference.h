// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "exact/exact_problem.h"
#include "support/lp_doubles.h"

namespace testing_support {

struct CbcIntegerOutcome {
  bool optimal = false;
  bool unbounded = false;          // the relaxation has no bound
  double profit = 0;               // as CBC reports it
  std::vector<std::int64_t> plan;  // CBC's columns rounded to whole units, [product - 1]
};

// The best whole-unit plan by CBC's branch and cut through its C interface, at its default
// settings with its output silenced, on the programme built from doubles: the stamping and
// finishing rows in per cent of capacity (the nearest doubles of 100 / V, at most 100), each
// assembly line a bound on its product.
CbcIntegerOutcome SolveIntegerWithCbc(const LpDoubles& lp);
CbcIntegerOutcome SolveIntegerWithCbc(const exact::ExactProblem& problem);

}  // namespace testing_support
