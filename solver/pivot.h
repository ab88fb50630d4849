// SPDX-License-Identifier: MIT
#pragma once

namespace solver {

// One Gauss-Jordan pivot on Tableau[column][row] (> 0): divides the pivot row by the pivot
// element, eliminates the pivot column from every other row, the objective row included, and
// makes the column basic in the row. Raises EOverflow where a stored entry leaves the double
// range.
void Pivot(int column, int row);

}  // namespace solver
