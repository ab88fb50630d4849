// SPDX-License-Identifier: MIT
#pragma once

#include "exact/decimal_grid.h"
#include "solver/cell_reading.h"

namespace certified {

// The figures of the grid as exact decimal numbers, for ProductCount products: each open cell's
// text as the decimal number it spells, 0 for the closed-cell text and for a text whose stored
// double (CellValues, as S4itivanie left it) is 0. Call after S4itivanie on the same texts.
exact::DecimalGrid ReadDecimalGrid(solver::CellTextSource& cells);

}  // namespace certified
