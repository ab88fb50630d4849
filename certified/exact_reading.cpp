// SPDX-License-Identifier: MIT
#include "certified/exact_reading.h"

#include "runtime/decimal_separator.h"
#include "solver/planning_state.h"

namespace certified {

// Cells are counted from 1 in the solver and from 0 in the result, so cell (1, 2) lands in
// cells[0][1]. Skipped cells keep the grid's initial value.
exact::DecimalGrid ReadDecimalGrid(solver::CellTextSource& cells) {
  exact::DecimalGrid grid;
  grid.products = solver::ProductCount;
  for (int i = 1; i <= solver::ProductCount; ++i) {
    for (int j = 1; j <= solver::GridRowCount(); ++j) {
      if (solver::CellValues[i][j] == 0.0) continue;  // the closed-cell text reads as 0 too
      grid.cells[i - 1][j - 1] =
          exact::ReadDecimal(cells.CellText(i, j), platform::DecimalSeparator());
    }
  }
  return grid;
}

}  // namespace certified
