// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <vector>

#include "exact/exact_problem.h"

namespace exact {

// A simplex tableau in rational arithmetic, laid out as the float run's: column 0 the
// right-hand sides, columns 1..N the products, N + r the slack of constraint row r; row 0 the
// objective row (the reduced profits; minus the plan's profit in column 0), rows 1..N + 2 the
// constraint rows.
class ExactTableau {
 public:
  // The starting tableau: profits in the objective row, 100 / figure in the constraint rows,
  // 100 in every right-hand side, each row's own slack column basic.
  explicit ExactTableau(const ExactProblem& problem);

  int Products() const { return n_; }
  int ConstraintRows() const { return m_; }
  int LastColumn() const { return 2 * n_ + 2; }

  const mpq_class& At(int column, int row) const { return entries_[Index(column, row)]; }
  int BasicColumn(int row) const { return basis_[row]; }
  // The basic columns as a set: bit c for column c.
  std::uint32_t BasisSet() const;

  // Gauss-Jordan pivot on a non-zero entry; the column becomes basic in the row.
  void Pivot(int column, int row);
  // Exchanges two constraint rows together with their basic columns.
  void SwapRows(int a, int b);

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(column) * (m_ + 1) + row;
  }
  mpq_class& Entry(int column, int row) { return entries_[Index(column, row)]; }

  int n_;
  int m_;
  std::vector<mpq_class> entries_;  // column by column, rows 0..M
  std::vector<int> basis_;          // [constraint row]; entry 0 unused
  // Scratch space of Pivot, kept to spare allocations.
  std::vector<int> nonzero_;
  mpq_class pivot_element_;
  mpq_class product_;
};

}  // namespace exact
