// SPDX-License-Identifier: MIT
#pragma once

#include "solver/step_choice.h"

namespace solver {

// The choice of a step by Bland's rule, which cannot cycle: the lowest-numbered column with a
// positive objective-row entry enters; among eligible rows tied at the smallest quotient, the one
// whose basic column has the lowest number leaves. TakeStep carries it out like Itteracia's.
StepChoice BlandChoice();

}  // namespace solver
