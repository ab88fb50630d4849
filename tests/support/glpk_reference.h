// SPDX-License-Identifier: MIT
#pragma once

#include "support/peer_outcome.h"

namespace testing_support {

// Solves the planning programme that CellValues describe for solver::ProductCount products with
// GLPK's primal simplex: the same coefficients 100 / figure as the tableau, rounded alike.
PeerOutcome SolveCellValuesWithGlpk();

}  // namespace testing_support
