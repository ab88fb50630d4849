// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "solver/product_limit.h"

// The planning model's shared state: fixed arrays sized for ten products, indexed from 1 for
// products, grid rows and constraint rows; row 0 and column 0 of the tableau are the objective
// row and the right-hand-side column.
namespace solver {

inline constexpr int kMaxGridRows = kMaxProducts + 3;     // profit, stamping, finishing, N lines
inline constexpr int kMaxColumns = 2 * kMaxProducts + 3;  // columns 0..2N+2
inline constexpr int kMaxRows = kMaxProducts + 3;         // rows 0..N+2

// The text of a cell that has no figure; it reads as 0.
inline constexpr std::string_view kClosedCellText = "----------";

extern std::uint8_t ProductCount;                              // N, 1..10 once set
extern double CellValues[kMaxProducts + 1][kMaxGridRows + 1];  // [product][grid row]
extern double Tableau[kMaxColumns][kMaxRows];                  // [column][row]
extern std::uint8_t BasisColumn[kMaxRows];                     // [constraint row] -> column

// M: the shop rows and one row per product's line.
inline int ConstraintRowCount() {
  return ProductCount + 2;
}
// C: the products' columns, then one slack column per constraint row.
inline int LastColumn() {
  return 2 * ProductCount + 2;
}
inline int GridRowCount() {
  return ProductCount + 3;
}

// A cell is open when it holds a figure: profit, the two shops and the product's own line.
inline bool IsOpenCell(int product, int grid_row) {
  return grid_row <= 3 || grid_row == 3 + product;
}

}  // namespace solver
