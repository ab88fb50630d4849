// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "exact/exact_problem.h"

namespace planner {

// The programme in CPLEX LP format, exactly: maximise profit over x1 ... xN subject to the rows
// stamping, finishing, line_1 ... line_N. Each row is multiplied by the least common multiple of
// its coefficients' denominators, so that 100 / figure is written as a whole number.
std::string CplexLpText(const exact::ExactProblem& problem);

}  // namespace planner
