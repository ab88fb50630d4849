// SPDX-License-Identifier: MIT
#pragma once

namespace solver {

// A cell of the grid: product 1..N, grid row 1..N + 3.
struct CellPosition {
  int product = 0;
  int grid_row = 0;
  bool operator==(const CellPosition&) const = default;
};

// The cell whose figure the reading or the tableau setup failed on: each notes the cell in hand,
// and a failure leaves at once with it noted. None (product 0) once a run of either has ended
// well, or before the first.
CellPosition FailedCell();

// For the reading and the setup: the cell in hand, and the end of a run without failure.
void NoteCellInHand(CellPosition cell);
void ForgetCellInHand();

}  // namespace solver
