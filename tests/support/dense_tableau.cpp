// SPDX-License-Identifier: MIT
#include "support/dense_tableau.h"

#include <utility>

namespace testing_support {

// Exact Gauss-Jordan elimination on a tableau with one slack per constraint row. The constructor
// sets up the slack basis, Pivot changes one basic column, and MoveTo chains pivots from the top
// row down to reach a wanted basis. Entries and basis_ change together, so basis_ names the unit
// column of a row.
DenseTableau::DenseTableau(const exact::ExactProblem& problem)
    : rows_(problem.ConstraintRows()),
      last_column_(problem.products + problem.ConstraintRows()),
      entry_(last_column_ + 1, std::vector<mpq_class>(rows_ + 1)),
      basis_(rows_ + 1, 0) {
  const int n = problem.products;
  for (int i = 1; i <= n; ++i) {
    entry_[i][0] = problem.profit[i - 1];
    for (int r = 1; r <= rows_; ++r) entry_[i][r] = problem.Coefficient(i, r);
  }
  for (int r = 1; r <= rows_; ++r) {
    entry_[0][r] = 100;
    entry_[n + r][r] = 1;
    basis_[r] = n + r;
  }
}

void DenseTableau::Pivot(int column, int row) {
  // Copied, because the division below turns this entry into 1 while the rest of the row still
  // needs the old value.
  const mpq_class pivot = entry_[column][row];
  for (int c = 0; c <= last_column_; ++c) entry_[c][row] /= pivot;
  for (int r = 0; r <= rows_; ++r) {
    if (r == row || entry_[column][r] == 0) continue;
    const mpq_class factor = entry_[column][r];
    for (int c = 0; c <= last_column_; ++c) entry_[c][r] -= factor * entry_[c][row];
  }
  basis_[row] = column;
}

bool DenseTableau::MoveTo(const exact::TableauBasis& basis) {
  for (int row = 1; row <= rows_; ++row) {
    const int column = basis[row];
    int source = row;
    while (source <= rows_ && entry_[column][source] == 0) ++source;
    if (source > rows_) return false;
    // The rows below are not yet placed: any of them may take the column.
    if (source != row) {
      for (auto& entries : entry_) std::swap(entries[row], entries[source]);
      std::swap(basis_[row], basis_[source]);
    }
    // Rows above hold unit columns whose entry in this row is already 0, so this pivot leaves them
    // intact.
    Pivot(column, row);
  }
  return true;
}

}  // namespace testing_support
