// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace cli {

// A simplex tableau as text for a learner: every entry already written out.
struct TableauView {
  std::vector<std::string> column_names;        // [column]; 0 the right-hand side
  std::vector<std::string> row_names;           // [row]; 0 the objective row
  std::vector<std::vector<std::string>> cells;  // [row][column]
  // With a pivot: its entry in brackets, and each eligible row's ratio in a last column.
  int pivot_column = -1;
  int pivot_row = -1;
  std::vector<std::string> ratios;  // [row]; empty where the row is not eligible
};

// Right-aligned columns as wide as their widest entry.
std::string TableauText(const TableauView& view);

// Column names: b, x1..xN for the products, s1..sN+2 for the constraint rows' slacks.
std::string ColumnName(int column, int products);
// A variable for the reader: "x2", or a slack with its shop's name, "s1 (резерв: Штамповка)".
std::string VariableName(int column, int products);

}  // namespace cli
