// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "sheet/pasted_block.h"
#include "solver/failed_cell.h"

namespace sheet {

// Where a block's figures go in a grid of products (N + 3 rows: profit, the two shops, a line
// per product; a product's column open in the first three rows and on its own line).
struct BlockPlacement {
  struct Figure {
    solver::CellPosition cell;
    std::string text;
  };
  std::vector<Figure> figures;  // open cells only, each at most once
  // Figures that no open cell takes: beyond the grid, or in a closed cell other than its mark.
  // An empty cell is no figure.
  int beyond = 0;
  int closed = 0;
};

// As the grid is laid out, from the cell the block is pasted into: its first row to that cell's
// row, its first column to that cell's product.
BlockPlacement PlaceFromCell(const PastedBlock& block, int products, solver::CellPosition from);

// A row per product, from product 1: profit, stamping, finishing, the product's own line. The
// block is one that OneProductARow accepts.
BlockPlacement PlaceByProducts(const PastedBlock& block, int products);

}  // namespace sheet
