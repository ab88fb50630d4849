// SPDX-License-Identifier: MIT
#pragma once

#include "solver/message_operation.h"
#include "solver/step_choice.h"

namespace solver {

// One step of Bland's rule, which cannot cycle. Finishes exactly like Itteracia, "2" included.
bool BlandStep(MessageOperation& show);

// The choice that step makes: the lowest-numbered column with a positive objective-row entry
// enters; among eligible rows tied at the smallest quotient, the one whose basic column has the
// lowest number leaves.
StepChoice BlandChoice();

}  // namespace solver
