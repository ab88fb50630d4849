// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "solver/failed_cell.h"

namespace solver {

// Where the solver gets a cell's current text. The view must stay valid until the next call.
class CellTextSource {
 public:
  virtual ~CellTextSource() = default;
  virtual std::string_view CellText(int product, int grid_row) = 0;
};

// Reads every cell, product by product and top to bottom, into CellValues. The closed-cell text
// reads as 0. Raises EConvertError for the first text that is not a number (the cells before it
// already hold their new values) and EOverflow for a value beyond the double range; the error
// carries the cell it was raised on (FailedCell).
void S4itivanie(CellTextSource& cells);

}  // namespace solver
