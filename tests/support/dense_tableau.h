// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <vector>

#include "exact/basis_solution.h"
#include "exact/exact_problem.h"

namespace testing_support {

// The whole simplex tableau in exact fractions, laid out as the float run's: column 0 the
// right-hand side, 1..N the products, N + 1 and N + 2 the shops' slacks, N + 2 + k line k's;
// row 0 the objective row (profits, and minus the profit in column 0), rows 1..N + 2 the
// constraint rows. Gauss-Jordan elimination by the book: an oracle for the exact side, which
// works on the smaller model with the lines as bounds.
class DenseTableau {
 public:
  // The starting tableau: every slack basic.
  explicit DenseTableau(const exact::ExactProblem& problem);

  int Rows() const { return rows_; }
  int LastColumn() const { return last_column_; }
  const mpq_class& At(int column, int row) const { return entry_[column][row]; }
  int BasisColumn(int row) const { return basis_[row]; }

  // Gauss-Jordan elimination on a non-zero entry, the objective row included.
  void Pivot(int column, int row);
  // Pivots into the basis given by row (entry r the column basic in row r); false when it is
  // singular.
  bool MoveTo(const exact::TableauBasis& basis);

 private:
  int rows_;
  int last_column_;
  std::vector<std::vector<mpq_class>> entry_;  // [column][row]
  std::vector<int> basis_;                     // [row], entry 0 unused
};

}  // namespace testing_support
