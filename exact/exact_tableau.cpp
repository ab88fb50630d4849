// SPDX-License-Identifier: MIT
#include "exact/exact_tableau.h"

#include <utility>

namespace exact {

// Builds the all-slack starting tableau and carries it from basis to basis on exact rationals.
// Pivot and SwapRows change entries_ and basis_ together, because BasisSet and BasicColumn read
// basis_ alone and would otherwise name the wrong columns.
ExactTableau::ExactTableau(const ExactProblem& problem)
    : n_(problem.products),
      m_(problem.ConstraintRows()),
      entries_(static_cast<std::size_t>(2 * n_ + 3) * (m_ + 1)),
      basis_(m_ + 1, 0) {
  nonzero_.reserve(LastColumn() + 1);
  for (int i = 1; i <= n_; ++i) {
    Entry(i, 0) = problem.profit[i - 1];
    for (int r = 1; r <= m_; ++r) Entry(i, r) = problem.Coefficient(i, r);
  }
  for (int r = 1; r <= m_; ++r) {
    Entry(0, r) = 100;
    Entry(n_ + r, r) = 1;
    basis_[r] = n_ + r;
  }
}

std::uint32_t ExactTableau::BasisSet() const {
  std::uint32_t set = 0;
  for (int r = 1; r <= m_; ++r) set |= std::uint32_t{1} << basis_[r];
  return set;
}

void ExactTableau::Pivot(int column, int row) {
  const int last = LastColumn();
  // Taken out of the tableau by a swap, which copies no digits; the entry holds a leftover value
  // until it is set to 1 below.
  mpq_swap(pivot_element_.get_mpq_t(), Entry(column, row).get_mpq_t());

  // Only the pivot row's non-zero entries change anything elsewhere; the pivot column itself
  // becomes the unit column without arithmetic.
  nonzero_.clear();
  for (int c = 0; c <= last; ++c) {
    mpq_class& entry = Entry(c, row);
    if (c == column || sgn(entry) == 0) continue;
    entry /= pivot_element_;
    nonzero_.push_back(c);
  }
  Entry(column, row) = 1;

  // Row 0 takes part too: with profit 5 entering on pivot 2 and right-hand side 100, column 0 goes
  // from 0 to 0 - 50 * 5 = -250.
  for (int r = 0; r <= m_; ++r) {
    if (r == row) continue;
    mpq_class& factor = Entry(column, r);
    if (sgn(factor) == 0) continue;
    for (int c : nonzero_) {
      mpq_mul(product_.get_mpq_t(), At(c, row).get_mpq_t(), factor.get_mpq_t());
      mpq_class& entry = Entry(c, r);
      mpq_sub(entry.get_mpq_t(), entry.get_mpq_t(), product_.get_mpq_t());
    }
    // Cleared only now, since the loop above reads it for each column.
    factor = 0;
  }
  basis_[row] = column;
}

void ExactTableau::SwapRows(int a, int b) {
  if (a == b) return;
  for (int c = 0; c <= LastColumn(); ++c) std::swap(Entry(c, a), Entry(c, b));
  std::swap(basis_[a], basis_[b]);
}

}  // namespace exact
