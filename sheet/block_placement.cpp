// SPDX-License-Identifier: MIT
#include "sheet/block_placement.h"

#include "sheet/figure_text.h"
#include "solver/planning_state.h"

namespace sheet {

// Maps a pasted block onto 1-based grid cells in one of two layouts. PlaceFromCell keeps the
// block's orientation, with columns running over products, and counts the figures it cannot place.
// PlaceByProducts turns the block round, so that each block row feeds one product's column, and
// leaves both counts at zero.
BlockPlacement PlaceFromCell(const PastedBlock& block, int products, solver::CellPosition from) {
  BlockPlacement placed;
  const int grid_rows = products + 3;
  for (std::size_t r = 0; r < block.rows.size(); ++r) {
    for (std::size_t c = 0; c < block.rows[r].size(); ++c) {
      const std::string& figure = block.rows[r][c];
      const long i = from.product + static_cast<long>(c);
      const long j = from.grid_row + static_cast<long>(r);
      // The bounds are tested in long, before the narrowing to int and before IsOpenCell is asked.
      if (i < 1 || j < 1 || i > products || j > grid_rows) {
        placed.beyond += !figure.empty();
      } else if (!solver::IsOpenCell(static_cast<int>(i), static_cast<int>(j))) {
        placed.closed += !MarksClosedCell(figure);
      } else {
        placed.figures.push_back({{static_cast<int>(i), static_cast<int>(j)}, figure});
      }
    }
  }
  return placed;
}

BlockPlacement PlaceByProducts(const PastedBlock& block, int products) {
  BlockPlacement placed;
  for (int i = 1; i <= products && i <= static_cast<int>(block.rows.size()); ++i) {
    const auto& row = block.rows[static_cast<std::size_t>(i - 1)];
    // For product 2 the four figures go to grid rows 1, 2, 3 and 5.
    const int grid_rows[] = {1, 2, 3, 3 + i};
    for (std::size_t k = 0; k < row.size() && k < 4; ++k)
      placed.figures.push_back({{i, grid_rows[k]}, row[k]});
  }
  return placed;
}

}  // namespace sheet
