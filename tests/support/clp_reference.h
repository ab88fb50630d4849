// SPDX-License-Identifier: MIT
#pragma once

#include "support/lp_doubles.h"
#include "support/peer_outcome.h"

namespace testing_support {

enum class ClpMethod { kDual, kPrimal };

// Clp through its C interface, its output silenced: the model built from the doubles (the lines
// as column bounds) and solved by the given simplex, then freed.
PeerOutcome SolveWithClp(const LpDoubles& lp, ClpMethod method);

}  // namespace testing_support
