// SPDX-License-Identifier: MIT
#include "solver/step_choice.h"

#include "solver/iteration.h"
#include "solver/pivot.h"

namespace solver {

// Turns a choice into its effect: an optimal one changes nothing, an unbounded one only shows the
// message, and any other pivots and lets the run go on.
bool TakeStep(const StepChoice& choice, MessageOperation& show) {
  if (choice.Optimal()) return true;
  if (choice.Unbounded()) {
    show.Show(kUnboundedMessage);
    return true;
  }
  Pivot(choice.column, choice.row);
  return false;
}

}  // namespace solver
