// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "exact/exact_problem.h"
#include "exact/exact_tableau.h"

namespace exact {

// Where the exact run started.
enum class ExactStart {
  kFloatBasis,                 // the float run's final basis, brought into the exact tableau
  kSlackBasisFloatSingular,    // that basis is singular in exact arithmetic
  kSlackBasisFloatInfeasible,  // it leaves a constraint row's right-hand side negative
  kSlackBasisNoFloatBasis,     // the float run handed over none (it reached its pivot bound)
};

struct ExactOutcome {
  ExactTableau tableau;  // the final tableau: optimal, or where the run met no bound
  ExactStart start = ExactStart::kFloatBasis;
  bool unbounded = false;
  int unbounded_column = 0;  // the entering column without a limiting row, when unbounded
};

// Decides the plan in rational arithmetic. Starts from float_basis (entry r, for constraint rows
// 1..N + 2, the column basic in row r; entry 0 unused) where that basis is regular and feasible,
// else from the slack basis. Then pivots by the float run's rules on exact values: the largest
// positive objective-row entry enters (the rightmost of equal ones), the smallest quotient
// leaves (the lowest of equal rows); once a basis repeats, Bland's rule for the rest of the run.
// Ends optimal (no positive objective-row entry) or unbounded (no eligible row).
ExactOutcome RunExactStage(const ExactProblem& problem,
                           const std::optional<std::vector<int>>& float_basis);

}  // namespace exact
