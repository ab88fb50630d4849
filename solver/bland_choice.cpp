// SPDX-License-Identifier: MIT
#include "solver/bland_choice.h"

#include "runtime/extended_arithmetic.h"
#include "solver/planning_state.h"

namespace solver {

// Walks the objective row from column 1 to the first positive entry, then runs the ratio test down
// that column. It only reads the tableau; TakeStep acts on the choice. Quotients are compared
// after rounding to double, so a tie means equal stored values.
StepChoice BlandChoice() {
  const int m = ConstraintRowCount();
  StepChoice choice;
  for (int c = 1; c <= LastColumn() && choice.column == 0; ++c) {
    if (Tableau[c][0] > 0.0) choice.column = c;
  }
  if (choice.column == 0) return choice;
  const int column = choice.column;

  for (int r = 1; r <= m; ++r) {
    if (!(Tableau[column][r] > 0.0)) continue;
    const double quotient = platform::StoreDouble(RatioQuotient(Tableau[0][r], Tableau[column][r]));
    // The row == 0 test admits the first eligible row, since quotient starts at 0.0 and no
    // positive quotient would beat that. With rows 1 and 2 tied and basic columns 7 and 4, row 2
    // leaves.
    if (choice.row == 0 || quotient < choice.quotient ||
        (quotient == choice.quotient && BasisColumn[r] < BasisColumn[choice.row])) {
      choice.quotient = quotient;
      choice.row = r;
    }
  }
  return choice;
}

}  // namespace solver
