// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// A block of cells as a spreadsheet puts it on the clipboard: a line per row (ended by LF,
// CR LF or CR), a tab between cells. Read, it holds the figures only: a caption row and a
// caption column are set aside, and so are trailing rows and columns with nothing in them, which
// would otherwise empty the cells they land on. Each figure is as CellFigure makes it.
struct PastedBlock {
  std::vector<std::vector<std::string>> rows;
  // A first row, or a first column, whose non-empty cells are none of them numbers while the
  // rest of the block's are: the sheet's captions.
  bool caption_row = false;
  bool caption_column = false;
  // A text with neither tab nor line break: one figure, for the cell it is pasted into.
  bool single = false;
};

PastedBlock ReadPastedBlock(std::string_view text, char separator);

// True when the block's figures form a row of four for each product: profit, stamping,
// finishing and the product's own line, as a sheet laid out one row per product holds them.
bool OneProductARow(const PastedBlock& block, int products);

}  // namespace sheet
