// SPDX-License-Identifier: MIT
#include "sheet/pasted_block.h"

#include <algorithm>

#include "sheet/figure_text.h"

namespace sheet {

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows SplitCells(std::string_view text) {
  // Starting with one empty cell means that empty text gives a single empty cell and that every
  // row has at least one, which the front() calls in SetCaptionsAside rely on.
  Rows rows(1);
  rows.back().emplace_back();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one break; otherwise it would add an empty row.
      if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
      rows.emplace_back(1);
    } else if (c == '\t') {
      rows.back().emplace_back();
    } else {
      rows.back().back() += c;
    }
  }
  // The line break after the last row ends it; it starts none.
  if (rows.size() > 1 && rows.back().size() == 1 && rows.back().front().empty()) rows.pop_back();
  return rows;
}

// Expects a cell already passed through CellFigure: "2 000" with its group space would not look
// like a number and would count as a caption.
bool IsCaption(const std::string& cell) {
  return !cell.empty() && !LooksLikeNumber(cell) && !MarksClosedCell(cell);
}

// Every non-empty cell is a caption, and there is one.
template <class Cells>
bool AllCaptions(const Cells& cells) {
  bool any = false;
  for (const std::string* cell : cells) {
    if (cell->empty()) continue;
    if (!IsCaption(*cell)) return false;
    any = true;
  }
  return any;
}

// Past the captions: every cell a number or a closed cell's mark, and at least one number.
bool AllFigures(const Rows& rows, std::size_t first_row, std::size_t first_column) {
  bool any = false;
  for (std::size_t r = first_row; r < rows.size(); ++r) {
    for (std::size_t c = first_column; c < rows[r].size(); ++c) {
      if (IsCaption(rows[r][c])) return false;
      any = any || LooksLikeNumber(rows[r][c]);
    }
  }
  return any;
}

void SetCaptionsAside(Rows& rows, PastedBlock& block) {
  std::vector<const std::string*> first_row, first_column;
  for (const std::string& cell : rows.front()) first_row.push_back(&cell);
  for (const auto& row : rows) first_column.push_back(&row.front());
  // A lone row is never taken for captions, nor is a column with no cell beside it, as no figures
  // would be left.
  const bool row = rows.size() > 1 && AllCaptions(first_row);
  const bool column =
      AllCaptions(first_column) &&
      std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.size() > 1; });
  // All or nothing: if a caption remains among the other cells, neither the row nor the column is
  // set aside. With rows {"", "A", "B"} and {"x", "1", "2"} both go, leaving {"1", "2"}.
  if (!(row || column) || !AllFigures(rows, row ? 1 : 0, column ? 1 : 0)) return;
  block.caption_row = row;
  block.caption_column = column;
  if (row) rows.erase(rows.begin());
  if (column) {
    for (auto& r : rows)
      if (!r.empty()) r.erase(r.begin());
  }
}

// Trailing rows and columns with nothing in them go.
void DropEmptyEdges(Rows& rows) {
  // all_of holds for a row with no cells, so a row that held only its caption counts as empty too.
  const auto empty = [](const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); });
  };
  while (rows.size() > 1 && empty(rows.back())) rows.pop_back();
  // The width is that of the widest row up to its last non-empty cell, and at least one for a row
  // that has cells. {"1", "", ""} and {"2", "3", ""} give 2, so the first row keeps one blank.
  std::size_t width = 0;
  for (const auto& row : rows) {
    std::size_t used = row.size();
    while (used > 1 && row[used - 1].empty()) --used;
    width = std::max(width, used);
  }
  for (auto& row : rows)
    if (row.size() > width) row.resize(width);
}

}  // namespace

PastedBlock ReadPastedBlock(std::string_view text, char separator) {
  PastedBlock block;
  Rows rows = SplitCells(text);
  // Decided before trimming: "5" with a final line break is single, "5" followed by a tab is not.
  block.single = rows.size() == 1 && rows.front().size() == 1;
  for (auto& row : rows)
    for (std::string& cell : row) cell = CellFigure(cell, separator);
  if (!block.single) {
    // Captions go first, since a trailing row or column with only a caption becomes empty, and can
    // be dropped, once the caption is gone.
    SetCaptionsAside(rows, block);
    DropEmptyEdges(rows);
  }
  block.rows = std::move(rows);
  return block;
}

bool OneProductARow(const PastedBlock& block, int products) {
  // The sizes are those after trimming, so a block whose fourth column is wholly empty does not
  // qualify.
  if (block.single || static_cast<int>(block.rows.size()) != products) return false;
  return std::all_of(block.rows.begin(), block.rows.end(),
                     [](const auto& row) { return row.size() == 4; });
}

}  // namespace sheet
