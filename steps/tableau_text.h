// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "exact/basis_solution.h"
#include "steps/rounding_residues.h"

namespace steps {

// A simplex tableau as text for a learner: every entry already written out.
struct TableauView {
  std::vector<std::string> column_names;        // [column]; 0 the right-hand side
  std::vector<std::string> row_names;           // [row]; 0 the objective row
  std::vector<std::vector<std::string>> cells;  // [row][column]
  // With a pivot: its entry in brackets, and each eligible row's ratio in a last column.
  int pivot_column = -1;
  int pivot_row = -1;
  std::vector<std::string> ratios;  // [row]; empty where the row is not eligible
  // The run's entries that are 0 in fractions, shown as "≈0"; none in a tableau of fractions.
  std::vector<RoundingResidue> residues;
};

// A view with its columns named and each row named for its basic column (basis[r], r >= 1), and
// the pivot, if any (-1 for none); the cells and the ratios are for the caller to fill.
TableauView NamedView(int products, int last_column, const exact::TableauBasis& basis,
                      int pivot_column, int pivot_row);

// Right-aligned columns as wide as their widest entry, in blocks of columns that each fit a line of
// planner::kLineWidth characters after the row names, one below the other.
std::string TableauText(const TableauView& view);

// "title: входит x2, выходит s1 (резерв: Штамповка) (строка 1), ведущий элемент [5]".
std::string PivotHeading(const std::string& title, int entering, int leaving, int row,
                         const std::string& element, int products);

// The optimum's sentence with the fractional plan (quantities [product - 1]) and its profit.
std::string OptimumText(const std::vector<std::string>& quantities, const std::string& profit);

// Column names: b, x1..xN for the products, s1..sN+2 for the constraint rows' slacks.
std::string ColumnName(int column, int products);
// A variable for the reader: "x2", or a slack with its shop's name, "s1 (резерв: Штамповка)".
std::string VariableName(int column, int products);

}  // namespace steps
