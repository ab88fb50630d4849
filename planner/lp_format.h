// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "exact/exact_problem.h"

namespace planner {

// Which programme the LP file states.
enum class LpForm {
  // The model as a planner reads it: the stamping and finishing rows in per cent of capacity
  // (100 / V a unit, at most 100), each assembly line a bound xk <= V. Every number is the double
  // nearest to the exact figure, in its shortest text, so that floating-point solvers read
  // tokens of ordinary size.
  kNatural,
  // Every constraint row multiplied by the least common multiple of its coefficients'
  // denominators, the profits as typed: exact for a solver with rational arithmetic, at the cost
  // of long whole numbers.
  kExact,
};

struct LpFileOptions {
  LpForm form = LpForm::kNatural;
  bool whole_units = false;  // a General section: the best whole-unit plan's question
};

// The programme in CPLEX LP format: maximise profit over x1 ... xN subject to the rows stamping,
// finishing and, in the exact form, line_1 ... line_N. Raises platform::EOverflow where a figure
// of the natural form lies beyond the double range.
std::string CplexLpText(const exact::ExactProblem& problem, const LpFileOptions& options = {});

}  // namespace planner
