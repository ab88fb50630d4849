// SPDX-License-Identifier: MIT
#pragma once

namespace solver {

// A cell of the grid: product 1..N, grid row 1..N + 3.
struct CellPosition {
  int product = 0;
  int grid_row = 0;
  bool operator==(const CellPosition&) const = default;
};

// The cell in hand of the reading or the tableau setup: each notes the cell whose figure it
// takes, and a failure leaves at once with it noted. Written once per cell, so kept inline.
extern CellPosition CellInHand;

// The cell whose figure the reading or the setup failed on; none (product 0) once a run of either
// has ended well, or before the first.
inline CellPosition FailedCell() {
  return CellInHand;
}

}  // namespace solver
