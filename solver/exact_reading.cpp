// SPDX-License-Identifier: MIT
#include "solver/exact_reading.h"

#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"

namespace solver {

// Reads the non-zero cells again, this time as decimals from their texts, into a grid counted from
// 0: product 1, grid row 1 goes to cells[0][0]. CellValues must already hold the figures of the
// same cells.
exact::DecimalGrid ReadDecimalGrid(CellTextSource& cells) {
  exact::DecimalGrid grid;
  grid.products = ProductCount;
  for (int i = 1; i <= ProductCount; ++i) {
    for (int j = 1; j <= GridRowCount(); ++j) {
      // A skipped cell's text is not requested, and its grid entry stays as constructed.
      if (CellValues[i][j] == 0.0) continue;  // the closed-cell text reads as 0 too
      grid.cells[i - 1][j - 1] =
          exact::ReadDecimal(cells.CellText(i, j), platform::DecimalSeparator());
    }
  }
  return grid;
}

}  // namespace solver
