// SPDX-License-Identifier: MIT
#pragma once

#include "support/lp_doubles.h"
#include "support/peer_outcome.h"

namespace testing_support {

// lp_solve 5.5 through its library, at its default settings with its output silenced: the model
// built from the doubles (the lines as column bounds) and solved, then freed; whole_units makes
// every column integer (its branch and bound).
PeerOutcome SolveWithLpSolve(const LpDoubles& lp, bool whole_units);

}  // namespace testing_support
