// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/extended_arithmetic.h"
#include "solver/message_operation.h"

namespace solver {

// What one step of the float run chose, before it pivots.
struct StepChoice {
  int column = 0;  // the entering column; 0 when no objective-row entry is positive (optimal)
  int row = 0;     // the leaving row; 0 when the column has no positive entry
  // The leaving row's quotient as the step stored it; a negative one is a rounding residue,
  // which the step takes for an unbounded plan.
  double quotient = 0.0;

  bool Optimal() const { return column == 0; }
  bool Unbounded() const { return column != 0 && (row == 0 || quotient < 0.0); }
};

// A row's quotient in the ratio test, right-hand side over the column's entry, in the extended
// format; the steps store it into a double where they keep it.
inline platform::Extended RatioQuotient(double rhs, double entry) {
  return platform::Extended(rhs) / entry;
}

// Ends a step: shows "2" where the choice finds the plan unbounded, else pivots on it unless it
// is optimal. True when the run is finished.
bool TakeStep(const StepChoice& choice, MessageOperation& show);

}  // namespace solver
