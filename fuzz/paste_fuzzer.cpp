// SPDX-License-Identifier: MIT
// A pasted block read and placed in the grid. The first bytes choose the grid's products, the cell
// it is pasted into and the separator in use; the rest is the clipboard's text. Every figure placed
// goes to an open cell of the grid, once; read cell by cell, the block gives back each figure of
// the text as it was copied (captions and empty edges aside); and a block a row per product fills
// each product's four open cells.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "sheet/block_placement.h"
#include "sheet/figure_text.h"
#include "sheet/pasted_block.h"
#include "solver/planning_state.h"

namespace {

// The text's cells as copied, split on its own.
std::vector<std::vector<std::string>> CopiedCells(std::string_view text) {
  std::vector<std::vector<std::string>> rows{{""}};
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' || text[k] == '\n') {
      if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
      if (k + 1 < text.size()) rows.push_back({""});
    } else if (text[k] == '\t') {
      rows.back().emplace_back();
    } else {
      rows.back().back() += text[k];
    }
  }
  return rows;
}

void CheckPlacement(const sheet::BlockPlacement& placed, int products) {
  std::set<std::pair<int, int>> cells;
  for (const auto& figure : placed.figures) {
    const int i = figure.cell.product, j = figure.cell.grid_row;
    FUZZ_CHECK(i >= 1 && i <= products && j >= 1 && j <= products + 3);
    FUZZ_CHECK(solver::IsOpenCell(i, j));
    FUZZ_CHECK(cells.insert({i, j}).second);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int products = 1 + data[0] % 10;
  const solver::CellPosition from{1 + data[1] % products, 1 + (data[1] / 16) % (products + 3)};
  const char separator = data[2] % 2 == 0 ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

  const sheet::PastedBlock block = sheet::ReadPastedBlock(text, separator);
  const auto copied = CopiedCells(text);
  const std::size_t top = block.caption_row ? 1 : 0, left = block.caption_column ? 1 : 0;
  FUZZ_CHECK(!block.rows.empty());
  std::size_t cells = 0;
  for (std::size_t r = 0; r < block.rows.size(); ++r) {
    FUZZ_CHECK(r + top < copied.size());
    const auto& source = copied[r + top];
    for (std::size_t c = 0; c < block.rows[r].size(); ++c) {
      FUZZ_CHECK(c + left < source.size());
      FUZZ_CHECK(block.rows[r][c] == sheet::CellFigure(source[c + left], separator));
    }
    // What is left of a row is empty.
    for (std::size_t c = block.rows[r].size() + left; c < source.size(); ++c)
      FUZZ_CHECK(source[c].empty());
    cells += block.rows[r].size();
  }
  // Rows past the block are empty but for their caption.
  for (std::size_t r = block.rows.size() + top; r < copied.size(); ++r)
    for (std::size_t c = left; c < copied[r].size(); ++c) FUZZ_CHECK(copied[r][c].empty());
  if (block.single) return 0;

  const sheet::BlockPlacement placed = sheet::PlaceFromCell(block, products, from);
  CheckPlacement(placed, products);
  // Each cell of the block is placed, counted as left out, or an empty or a closed cell's mark.
  FUZZ_CHECK(placed.figures.size() + static_cast<std::size_t>(placed.beyond + placed.closed) <=
             cells);
  if (sheet::OneProductARow(block, products)) {
    const sheet::BlockPlacement rows = sheet::PlaceByProducts(block, products);
    CheckPlacement(rows, products);
    FUZZ_CHECK(rows.figures.size() == 4 * static_cast<std::size_t>(products));
  }
  return 0;
}
