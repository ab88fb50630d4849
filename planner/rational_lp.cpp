// SPDX-License-Identifier: MIT
#include "planner/rational_lp.h"

#include <cstddef>

namespace planner {

namespace {

constexpr int kPivotsBeforeBland = 50;

// Column 0 the right-hand sides, then the variables, the slacks and the artificial column; row 0
// the reduced profits (minus the objective's value in column 0), then one row per constraint.
class Tableau {
 public:
  Tableau(std::size_t rows, std::size_t columns)
      : rows_(rows), columns_(columns), entries_(rows * columns), basis_(rows, 0) {}

  mpq_class& At(std::size_t row, std::size_t column) { return entries_[row * columns_ + column]; }
  std::size_t Rows() const { return rows_; }
  std::size_t Columns() const { return columns_; }
  std::size_t& Basic(std::size_t row) { return basis_[row]; }

  void Pivot(std::size_t row, std::size_t column) {
    const mpq_class pivot = At(row, column);
    for (std::size_t c = 0; c < columns_; ++c) {
      if (sgn(At(row, c)) != 0) At(row, c) /= pivot;
    }
    mpq_class product;
    for (std::size_t r = 0; r < rows_; ++r) {
      if (r == row || sgn(At(r, column)) == 0) continue;
      const mpq_class factor = At(r, column);
      for (std::size_t c = 0; c < columns_; ++c) {
        if (sgn(At(row, c)) == 0) continue;
        mpq_mul(product.get_mpq_t(), At(row, c).get_mpq_t(), factor.get_mpq_t());
        mpq_sub(At(r, c).get_mpq_t(), At(r, c).get_mpq_t(), product.get_mpq_t());
      }
    }
    basis_[row] = column;
  }

  // Pivots to the optimum of the objective row over the columns below `usable`. False when a
  // column with a positive reduced profit has no limiting row.
  bool Optimise(std::size_t usable) {
    for (int pivots = 0;; ++pivots) {
      const bool bland = pivots >= kPivotsBeforeBland;
      std::size_t entering = 0;
      for (std::size_t c = 1; c < usable; ++c) {
        if (sgn(At(0, c)) <= 0) continue;
        if (entering == 0 || (!bland && At(0, c) > At(0, entering))) entering = c;
        if (bland) break;
      }
      if (entering == 0) return true;
      std::size_t leaving = 0;
      mpq_class smallest, quotient;
      for (std::size_t r = 1; r < rows_; ++r) {
        if (sgn(At(r, entering)) <= 0) continue;
        quotient = At(r, 0) / At(r, entering);
        if (leaving == 0 || quotient < smallest ||
            (quotient == smallest && basis_[r] < basis_[leaving])) {
          leaving = r;
          smallest = quotient;
        }
      }
      if (leaving == 0) return false;
      Pivot(leaving, entering);
    }
  }

 private:
  std::size_t rows_, columns_;
  std::vector<mpq_class> entries_;
  std::vector<std::size_t> basis_;
};

}  // namespace

LpSolution SolveRationalLp(const RationalLp& lp) {
  const std::size_t n = lp.objective.size();
  const std::size_t m = lp.rows.size();
  const std::size_t artificial = n + m + 1;
  Tableau t(m + 1, n + m + 2);
  std::size_t most_negative = 0;
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t r = k + 1;
    t.At(r, 0) = lp.bounds[k];
    for (std::size_t j = 0; j < n; ++j) t.At(r, j + 1) = lp.rows[k][j];
    t.At(r, n + r) = 1;
    t.Basic(r) = n + r;
    if (sgn(lp.bounds[k]) < 0 && (most_negative == 0 || lp.bounds[k] < t.At(most_negative, 0))) {
      most_negative = r;
    }
  }

  LpSolution solution;
  if (most_negative != 0) {
    // Phase 1: maximise -artificial, starting where it absorbs the most negative bound.
    for (std::size_t r = 1; r <= m; ++r) t.At(r, artificial) = -1;
    t.At(0, artificial) = -1;
    t.Pivot(most_negative, artificial);
    t.Optimise(artificial + 1);
    if (sgn(t.At(0, 0)) != 0) return solution;  // the artificial column cannot reach 0
    for (std::size_t r = 1; r <= m; ++r) {
      if (t.Basic(r) != artificial) continue;
      for (std::size_t c = 1; c < artificial; ++c) {
        if (sgn(t.At(r, c)) != 0) {
          t.Pivot(r, c);
          break;
        }
      }
    }
  }

  // Phase 2: the objective's reduced profits for the basis at hand.
  for (std::size_t c = 0; c < t.Columns(); ++c)
    t.At(0, c) = c >= 1 && c <= n ? lp.objective[c - 1] : 0;
  for (std::size_t r = 1; r <= m; ++r) {
    const std::size_t b = t.Basic(r);
    if (b == 0 || b > n || sgn(lp.objective[b - 1]) == 0) continue;
    const mpq_class cost = lp.objective[b - 1];
    for (std::size_t c = 0; c < t.Columns(); ++c) {
      if (sgn(t.At(r, c)) != 0) t.At(0, c) -= cost * t.At(r, c);
    }
  }
  if (!t.Optimise(artificial)) {
    solution.status = LpSolution::Status::kUnbounded;
    return solution;
  }
  solution.status = LpSolution::Status::kOptimal;
  solution.x.assign(n, 0);
  for (std::size_t r = 1; r <= m; ++r) {
    if (t.Basic(r) >= 1 && t.Basic(r) <= n) solution.x[t.Basic(r) - 1] = t.At(r, 0);
  }
  solution.value = -t.At(0, 0);
  return solution;
}

}  // namespace planner
