// SPDX-License-Identifier: MIT
#include "solver/cell_reading.h"

#include "runtime/extended_arithmetic.h"
#include "runtime/float_conversion.h"
#include "solver/failed_cell.h"
#include "solver/planning_state.h"

namespace solver {

// Overwrites CellValues in place for the current ProductCount, each cell inside its own OnCell so
// that a failed conversion leaves with its product and grid row. Values outside the current grid
// stay as they were.
void S4itivanie(CellTextSource& cells) {
  for (int i = 1; i <= ProductCount; ++i) {
    for (int j = 1; j <= GridRowCount(); ++j) {
      OnCell({i, j}, [&] {
        const std::string_view text = cells.CellText(i, j);
        // The dashes are compared first because they would not convert as a number.
        CellValues[i][j] =
            text == kClosedCellText ? 0.0 : platform::StoreDouble(platform::StrToFloat(text));
      });
    }
  }
}

}  // namespace solver
