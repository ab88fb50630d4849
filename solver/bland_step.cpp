// SPDX-License-Identifier: MIT
#include "solver/bland_step.h"

#include "runtime/extended_arithmetic.h"
#include "solver/iteration.h"
#include "solver/pivot.h"
#include "solver/planning_state.h"

namespace solver {

// Makes one Bland step directly on the shared tableau: BlandColumn picks the entering column, and
// BlandStep finds the leaving row and pivots. A true result ends the run, whether optimal or
// unbounded; a false one means that the tableau and BasisColumn have changed and another step is
// due.
int BlandColumn() {
  for (int c = 1; c <= LastColumn(); ++c) {
    if (Tableau[c][0] > 0.0) return c;
  }
  return 0;
}

bool BlandStep(MessageOperation& show) {
  const int m = ConstraintRowCount();
  const int column = BlandColumn();
  if (column == 0) return true;

  double smallest = -1.0;
  int row = 0;
  for (int r = 1; r <= m; ++r) {
    if (!(Tableau[column][r] > 0.0)) continue;
    const double quotient =
        platform::StoreDouble(platform::Extended(Tableau[0][r]) / Tableau[column][r]);
    if (row == 0 || quotient < smallest ||
        (quotient == smallest && BasisColumn[r] < BasisColumn[row])) {
      smallest = quotient;
      row = r;
    }
  }
  // Row 0 means that the column has no positive entry. The divisors are positive, so a negative
  // quotient comes from a negative right-hand side. Either way the tableau stays unpivoted.
  if (row == 0 || smallest < 0.0) {
    show.Show(kUnboundedMessage);
    return true;
  }

  Pivot(column, row);
  return false;
}

}  // namespace solver
