// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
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

// One pivot of the exact run: the column that entered and the row it entered in.
struct ExactPivot {
  int column = 0;
  int row = 0;
  bool operator==(const ExactPivot&) const = default;
};

struct ExactOutcome {
  ExactTableau tableau;  // the final tableau: optimal, or where the run met no bound
  ExactStart start = ExactStart::kFloatBasis;
  bool unbounded = false;
  int unbounded_column = 0;        // the entering column without a limiting row, when unbounded
  std::vector<ExactPivot> pivots;  // the run's own, after its start
  bool bland = false;              // a basis repeated, and Bland's rule took over
};

// Bases (sets of basic columns, bit c for column c) to count as already visited, so that a test
// can bring about the switch to Bland's rule without a grid that cycles.
struct ExactRunSeam {
  std::vector<std::uint32_t> bases_seen;
};

// Decides the plan in rational arithmetic. Starts from float_basis (entry r, for constraint rows
// 1..N + 2, the column basic in row r; entry 0 unused) where that basis is regular and feasible,
// else from the slack basis. Then pivots by the float run's rules on exact values: the largest
// positive objective-row entry enters (the rightmost of equal ones), the smallest quotient
// leaves (the lowest of equal rows); once a basis repeats, Bland's rule for the rest of the run.
// Ends optimal (no positive objective-row entry) or unbounded (no eligible row).
ExactOutcome RunExactStage(const ExactProblem& problem,
                           const std::optional<std::vector<int>>& float_basis,
                           const ExactRunSeam& seam = {});

}  // namespace exact
