// SPDX-License-Identifier: MIT
#pragma once

namespace testing_support {

struct GlpkOutcome {
  bool unbounded = false;
  bool optimal = false;
  double profit = 0;  // when optimal
};

// Solves the planning programme that CellValues describe for solver::ProductCount products with
// GLPK's primal simplex: the same coefficients 100 / figure as the tableau, rounded alike.
GlpkOutcome SolveCellValuesWithGlpk();

}  // namespace testing_support
