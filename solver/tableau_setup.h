// SPDX-License-Identifier: MIT
#pragma once

namespace solver {

// Builds the initial tableau from CellValues: profits in the objective row, 100 / figure (0 for
// a zero figure) in the constraint rows, 100 in every right-hand side, the slack columns as the
// identity and as the basis. Raises EOverflow when 100 / figure leaves the double range, carrying
// that figure's cell (FailedCell).
void Na4alo();

}  // namespace solver
