// SPDX-License-Identifier: MIT
#pragma once

#include "solver/failed_cell.h"

namespace solver {

// The open cell whose entry in the tableau as set up is largest in magnitude: its profit, or
// 100 / its figure. The figure that an overflow while pivoting most likely comes from; the first
// such cell in reading order, none (product 0) where every entry is zero.
CellPosition LargestEntryCell();

}  // namespace solver
