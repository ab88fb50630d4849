// SPDX-License-Identifier: MIT
#include "solver/largest_entry.h"

#include "runtime/extended_arithmetic.h"
#include "solver/planning_state.h"

namespace solver {

// Works from CellValues rather than the tableau, which pivoting has changed by the time an
// overflow is reported. Small figures weigh most outside the profit row: 0.01 counts as 10000 and
// outranks a profit of 500.
CellPosition LargestEntryCell() {
  CellPosition largest;
  platform::Extended most(0.0);
  for (int i = 1; i <= ProductCount; ++i) {
    for (int j = 1; j <= GridRowCount(); ++j) {
      const double figure = CellValues[i][j];
      // A zero figure has a zero entry in the tableau, and skipping it also avoids dividing by
      // zero below.
      if (!IsOpenCell(i, j) || figure == 0.0) continue;
      platform::Extended entry =
          j == 1 ? platform::Extended(figure) : platform::Extended(100.0) / figure;
      if (entry < platform::Extended(0.0)) entry = platform::Extended(0.0) - entry;
      if (most < entry) {
        most = entry;
        largest = {i, j};
      }
    }
  }
  return largest;
}

}  // namespace solver
