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

  // Forward pass leaves the last eligible row; the backward pass, comparing each quotient in the
  // extended format with the stored (rounded) minimum, moves to any row that is not above it.
  double stored_min = -1.0;
  for (int r = 1; r <= m; ++r) {
    if (Tableau[column][r] > 0.0) {
      stored_min = StoreDouble(RatioQuotient(Tableau[0][r], Tableau[column][r]));
      choice.row = r;
    }
  }
  for (int r = m; r >= 1; --r) {
    if (Tableau[column][r] > 0.0) {
      const Extended quotient = RatioQuotient(Tableau[0][r], Tableau[column][r]);
      if (quotient <= stored_min) {
        stored_min = StoreDouble(quotient);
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
