// SPDX-License-Identifier: MIT
#include "steps/tableau_text.h"

#include <algorithm>

#include "certified/shop_names.h"
#include "planner/text_wrap.h"
#include "solver/tableau_column.h"

namespace steps {

namespace {

// Width counts characters, not bytes, since a Cyrillic letter takes several bytes in UTF-8. Text
// already wider comes back whole; the comparison keeps the unsigned subtraction from wrapping.
std::string PadLeft(const std::string& text, std::size_t width) {
  const std::size_t length = planner::Characters(text);
  return std::string(length < width ? width - length : 0, ' ') + text;
}

}  // namespace

TableauView NamedView(int products, int last_column, const exact::TableauBasis& basis,
                      int pivot_column, int pivot_row) {
  TableauView view;
  // The bound is inclusive: last_column 5 gives six names, b first.
  for (int c = 0; c <= last_column; ++c) view.column_names.push_back(ColumnName(c, products));
  view.row_names.push_back("прибыль");
  // Row 0 is named above, so basis[0] is never read. With 3 products, basis[2] = 1 names row 2 "x1
  // (2)".
  for (std::size_t r = 1; r < basis.size(); ++r)
    view.row_names.push_back(ColumnName(basis[r], products) + " (" + std::to_string(r) + ")");
  view.pivot_column = pivot_column;
  view.pivot_row = pivot_row;
  return view;
}

std::string PivotHeading(const std::string& title, int entering, int leaving, int row,
                         const std::string& element, int products) {
  return title + ": входит " + VariableName(entering, products) + ", выходит " +
         VariableName(leaving, products) + " (строка " + std::to_string(row) +
         "), ведущий элемент [" + element + "]";
}

std::string OptimumText(const std::vector<std::string>& quantities, const std::string& profit) {
  std::string text =
      "Оптимум достигнут: в строке прибыли нет положительных элементов.\nДробный план:";
  // Quantities "6" and "0" give " x1 = 6, x2 = 0".
  for (std::size_t i = 0; i < quantities.size(); ++i)
    text += (i == 0 ? " x" : ", x") + std::to_string(i + 1) + " = " + quantities[i];
  return text + "; прибыль " + profit + ".\n";
}

std::string TableauText(const TableauView& view) {
  const bool with_ratios = view.pivot_column >= 0;
  // Column -1 holds the row names, the one after the last the ratios.
  const std::size_t last = view.column_names.size();
  // Grid column 0 holds the row names, so view column c sits at c + 1. All the text is gathered
  // before printing because the widths depend on every row.
  std::vector<std::vector<std::string>> grid;
  std::vector<std::string> head{""};
  head.insert(head.end(), view.column_names.begin(), view.column_names.end());
  if (with_ratios) head.push_back("отношение");
  grid.push_back(head);
  for (std::size_t r = 0; r < view.cells.size(); ++r) {
    std::vector<std::string> line{view.row_names[r]};
    for (std::size_t c = 0; c < last; ++c) {
      // Without a pivot both indices are -1, which no r or c equals, so nothing is bracketed.
      const bool pivot =
          static_cast<int>(r) == view.pivot_row && static_cast<int>(c) == view.pivot_column;
      line.push_back(pivot ? "[" + view.cells[r][c] + "]" : view.cells[r][c]);
    }
    // A missing ratio still adds an empty cell, keeping each line as long as the heading.
    if (with_ratios) line.push_back(r < view.ratios.size() ? view.ratios[r] : "");
    grid.push_back(line);
  }
  // Measured after the brackets are added, so "[5]" counts as three characters.
  std::vector<std::size_t> width(grid[0].size(), 0);
  for (const auto& line : grid)
    for (std::size_t c = 0; c < line.size(); ++c)
      width[c] = std::max(width[c], planner::Characters(line[c]));
  // Columns in blocks as wide as a line allows, each block after the row names.
  std::string text;
  for (std::size_t first = 1; first < width.size();) {
    // A block takes its first column even if that overruns the line, so the loop always advances.
    // With row names 8 wide and columns 6 wide, used starts at 16 and grows by 8 per column.
    std::size_t end = first + 1;
    std::size_t used = width[0] + width[first] + 2;
    while (end < width.size() && used + width[end] + 2 <= planner::kLineWidth)
      used += width[end++] + 2;
    if (first > 1) text += "\n";
    for (const auto& line : grid) {
      std::string out = PadLeft(line[0], width[0]);
      for (std::size_t c = first; c < end; ++c) out += PadLeft(line[c], width[c] + 2);
      // An empty ratio leaves trailing blanks; on an all-blank line npos + 1 is 0, which erases
      // everything.
      out.erase(out.find_last_not_of(' ') + 1);
      text += out + "\n";
    }
    first = end;
  }
  return text;
}

std::string ColumnName(int column, int products) {
  // Column 0 is answered before the product or slack lookup, which VariableName enters directly:
  // it expects a variable's column.
  if (column == 0) return "b";
  const solver::TableauColumn c = solver::TableauColumn::Of(column, products);
  return c.IsProduct() ? "x" + std::to_string(c.index + 1) : "s" + std::to_string(c.SlackRow());
}

std::string VariableName(int column, int products) {
  const solver::TableauColumn c = solver::TableauColumn::Of(column, products);
  if (c.IsProduct()) return ColumnName(column, products);
  return ColumnName(column, products) + " (резерв: " + certified::ShopCaption(c.SlackRow()) + ")";
}

}  // namespace steps
