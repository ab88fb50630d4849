// SPDX-License-Identifier: MIT
#include "solver/iteration.h"

#include "runtime/extended_arithmetic.h"
#include "solver/planning_state.h"

namespace solver {

using platform::Extended;
using platform::StoreDouble;

namespace {

// The rightmost of the largest positive objective-row entries; 0 when there is none.
int EnteringColumn() {
  double running_max = 0.0;
  int column = 0;
  for (int c = 1; c <= LastColumn(); ++c) {
    if (Tableau[c][0] >= running_max) {
      running_max = Tableau[c][0];
      column = c;
    }
  }
  return running_max == 0.0 ? 0 : column;
}

}  // namespace

StepChoice ItteraciaChoice() {
  const int m = ConstraintRowCount();
  StepChoice choice;
  choice.column = EnteringColumn();
  if (choice.column == 0) return choice;
  const int column = choice.column;

  // The rule: a forward pass stores every eligible row's quotient and leaves the last eligible
  // row; a backward pass, comparing each quotient in the extended format with the stored
  // (rounded) minimum, moves to any row that is not above it. One backward pass does the same
  // with each quotient formed once: it starts at the last eligible row with its stored quotient,
  // and stores every quotient, so that one beyond the double range raises as the forward pass's
  // store would (the same EOverflow, whichever row it is).
  double stored_min = -1.0;
  bool started = false;
  for (int r = m; r >= 1; --r) {
    if (Tableau[column][r] > 0.0) {
      const Extended quotient = RatioQuotient(Tableau[0][r], Tableau[column][r]);
      const double stored = StoreDouble(quotient);
      if (!started) {
        stored_min = stored;
        choice.row = r;
        started = true;
      }
      if (quotient <= stored_min) {
        stored_min = stored;
        choice.row = r;
      }
    }
  }
  choice.quotient = stored_min;
  return choice;
}

bool Itteracia(MessageOperation& show) {
  return TakeStep(ItteraciaChoice(), show);
}

}  // namespace solver
