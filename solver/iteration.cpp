// SPDX-License-Identifier: MIT
#include "solver/iteration.h"

#include "runtime/extended_arithmetic.h"
#include "solver/pivot.h"
#include "solver/planning_state.h"

namespace solver {

using platform::Extended;
using platform::StoreDouble;

int ItteraciaColumn() {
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

bool Itteracia(MessageOperation& show) {
  const int m = ConstraintRowCount();
  const int column = ItteraciaColumn();
  if (column == 0) return true;

  // Forward pass leaves the last eligible row; the backward pass, comparing each quotient in the
  // extended format with the stored (rounded) minimum, moves to any row that is not above it.
  double stored_min = -1.0;
  int row = 0;
  for (int r = 1; r <= m; ++r) {
    if (Tableau[column][r] > 0.0) {
      stored_min = StoreDouble(Extended(Tableau[0][r]) / Tableau[column][r]);
      row = r;
    }
  }
  for (int r = m; r >= 1; --r) {
    if (Tableau[column][r] > 0.0) {
      const Extended quotient = Extended(Tableau[0][r]) / Tableau[column][r];
      if (quotient <= stored_min) {
        stored_min = StoreDouble(quotient);
        row = r;
      }
    }
  }
  if (stored_min < 0.0) {
    show.Show(kUnboundedMessage);
    return true;
  }

  Pivot(column, row);
  return false;
}

}  // namespace solver
