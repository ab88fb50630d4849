// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace solver {

// Where the solver gets a cell's current text. The view must stay valid until the next call.
class CellTextSource {
 public:
  virtual ~CellTextSource() = default;
  virtual std::string_view CellText(int product, int grid_row) = 0;
};

// Reads every cell, product by product and top to bottom, into CellValues. The closed-cell text
// reads as 0. Raises EConvertError for the first text that is not a number (the cells before it
// already hold their new values) and EOverflow for a value beyond the double range.
void S4itivanie(CellTextSource& cells);

// A cell of the grid: product 1..N, grid row 1..N + 3.
struct CellPosition {
  int product = 0;
  int grid_row = 0;
  bool operator==(const CellPosition&) const = default;
};
// The cell S4itivanie failed on; none (product 0) once it has read every cell, or before it
// first reads.
CellPosition FailedCell();

}  // namespace solver
