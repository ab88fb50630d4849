// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <array>
#include <vector>

#include "exact/basis_solution.h"
#include "exact/decimal_grid.h"
#include "solver/planning_state.h"

namespace steps {

// A copy of the float run's tableau, [column][row].
using FloatTableau = std::array<std::array<double, solver::kMaxRows>, solver::kMaxColumns>;
FloatTableau CurrentTableau();

// An entry of the float tableau that is 0 in exact arithmetic in the same basis: what is left of
// a subtraction of numbers equal in fractions but not as doubles.
struct RoundingResidue {
  int row = 0;
  int column = 0;
  double value = 0.0;
};

// The residues of the float tableau, row by row, against the exact tableau of its basis.
std::vector<RoundingResidue> RoundingResidues(const FloatTableau& tableau,
                                              const exact::BasisSolution<mpz_class>& exact);

// True when a figure written out in full has more than 40 digits, too long for the exact view of
// every step to stay as cheap as the float run.
bool TooLongToMark(const exact::DecimalGrid& figures);

}  // namespace steps
